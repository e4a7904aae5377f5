#include "model/lut/cube_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "gui/base/program.h"
#include "platform/ownfile.h"
#include "platform/savefile.h"

namespace cube {

namespace {

constexpr std::string_view kSizeKey = "LUT_3D_SIZE";
constexpr std::string_view kTitleKey = "TITLE";

// Calls f(line) for every line of the text; the line feed and one carriage return before it are cut.
template <typename F>
void ForEachLine(const QByteArray& bytes, F&& f)
{
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* stop = lf != nullptr ? lf : end;
        std::string_view line(p, size_t(stop - p));
        if (lf != nullptr && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        f(line);
        p = lf != nullptr ? lf + 1 : end;
    }
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool Skipped(std::string_view line) { return line.empty() || line.front() == '#'; }

// Removes every occurrence of key and every double quote.
std::string StrippedOf(std::string_view line, std::string_view key)
{
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size();) {
        if (line.compare(i, key.size(), key) == 0) {
            i += key.size();
        } else {
            if (line[i] != '"') out.push_back(line[i]);
            ++i;
        }
    }
    return out;
}

// The number of a size line: everything but the keyword (with one blank) and quotes must be a decimal
// integer with white space around it; anything else gives 0.
int SizeOf(std::string_view line)
{
    const std::string rest = StrippedOf(line, "LUT_3D_SIZE ");
    std::string_view digits = Trimmed(rest);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [at, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || at != digits.data() + digits.size() || digits.empty()) return 0;
    return value;
}

// A field that begins like a number: an optional sign, then a digit or a decimal point and a digit.
bool NumberShaped(std::string_view f)
{
    size_t i = 0;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) ++i;
    if (i < f.size() && f[i] >= '0' && f[i] <= '9') return true;
    return i + 1 < f.size() && f[i] == '.' && f[i + 1] >= '0' && f[i + 1] <= '9';
}

// The field as a finite float, else 0.
float NumberOf(std::string_view f)
{
    if (!f.empty() && f.front() == '+') f.remove_prefix(1);
    double value = 0.0;
    const auto [at, ec] = std::from_chars(f.data(), f.data() + f.size(), value);
    if (ec != std::errc() || at != f.data() + f.size() || !std::isfinite(value) ||
        std::fabs(value) > double(std::numeric_limits<float>::max()))
        return 0.0f;
    return float(value);
}

// Splits at runs of blanks and tabs; returns the number of fields (at most three are kept).
int FieldsOf(std::string_view line, std::string_view* fields)
{
    int count = 0;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (count < 3) fields[count] = line.substr(start, i - start);
        ++count;
    }
    return count;
}

std::string_view FirstField(std::string_view line)
{
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    return line.substr(i, end - i);
}

bool Contains(std::string_view line, std::string_view key) { return line.find(key) != std::string_view::npos; }

}  // namespace

SReadResult Parse(const QByteArray& bytes)
{
    SReadResult result;
    result.failure = EReadFailure::eNone;

    // Size pass: the last size line decides.
    // Data lines are told apart by their first field before any keyword is looked for: a 64-point file
    // has 262,144 of them.
    ForEachLine(bytes, [&](std::string_view line) {
        if (Skipped(line) || NumberShaped(FirstField(line))) return;
        if (Contains(line, kSizeKey)) result.sizeFound = SizeOf(line);
    });
    const int n = result.sizeFound;
    if (n < kMinSize || n > kMaxSize) {
        result.failure = EReadFailure::eSize;
        return result;
    }

    // Data pass.
    const long long entries = static_cast<long long>(n) * n * n;
    result.lattice.assign(size_t(entries) * 3, 0.0f);
    ForEachLine(bytes, [&](std::string_view line) {
        if (Skipped(line)) return;
        std::string_view fields[3];
        const int count = FieldsOf(line, fields);
        if (count == 0 || !NumberShaped(fields[0])) {
            if (Contains(line, kTitleKey)) result.title = QString::fromStdString(StrippedOf(line, "TITLE "));
            return;
        }
        if (result.dataLines < entries) {
            float* e = &result.lattice[size_t(result.dataLines) * 3];
            e[0] = NumberOf(fields[0]);
            e[1] = count >= 2 ? NumberOf(fields[1]) : e[0];
            e[2] = count >= 3 ? NumberOf(fields[2]) : e[1];
        }
        ++result.dataLines;
    });
    if (result.dataLines < entries) {
        result.failure = EReadFailure::eTooFewEntries;
        result.lattice.clear();
    }
    return result;
}

SReadResult ReadFile(const QString& path)
{
    // Only a regular file, and that up to the limit: a pipe named ".cube" would block the reader and a
    // device would never end.
    QByteArray bytes;
    if (platform::ReadOwnFile(path, kMaxFileBytes, &bytes) != platform::EOwnFile::kOk) return SReadResult();
    return Parse(bytes);
}

bool IsEmptyLatticeFile(const QString& path)
{
    QByteArray bytes;
    if (platform::ReadOwnFile(path, kMaxFileBytes, &bytes) != platform::EOwnFile::kOk) return false;
    const SReadResult read = Parse(bytes);
    return read.failure == EReadFailure::eSize && read.dataLines == 0 && bytes.contains("\nLUT_3D_SIZE 0\n");
}

QString CreatorName()
{
    return QStringLiteral("%1 %2").arg(Program::ProductName(), Program::EditionName());
}

QByteArray Format(int n, const QString& title, const float* lattice)
{
    QString oneLine = title;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QByteArray out;
    const long long entries = n >= kMinSize && n <= kMaxSize && lattice != nullptr ? (long long)n * n * n : 0;
    out.reserve(qsizetype(256 + entries * 27));
    out += "#Created by " + CreatorName().toUtf8() + "\n";
    out += "TITLE \"" + oneLine.toUtf8() + "\"\n";
    out += "\n#LUT size\nLUT_3D_SIZE " + QByteArray::number(n) + "\n";
    out += "\n#LUT data domain\nDOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
    out += "\n#LUT data points\n";
    // "%8.6f" without the C library's locale: to_chars is locale-independent and rounds as printf does.
    char line[3 * 64];
    for (long long e = 0; e < entries; ++e) {
        char* p = line;
        for (int c = 0; c < 3; ++c) {
            float v = lattice[3 * e + c];
            if (!std::isfinite(v)) v = 0.0f;
            char number[64];
            const auto [stop, ec] = std::to_chars(number, number + sizeof(number), double(v),
                                                  std::chars_format::fixed, 6);
            const size_t length = ec == std::errc() ? size_t(stop - number) : 0;
            for (size_t pad = length; pad < 8; ++pad) *p++ = ' ';
            std::memcpy(p, number, length);
            p += length;
            *p++ = c < 2 ? ' ' : '\n';
        }
        out.append(line, qsizetype(p - line));
    }
    return out;
}

bool WriteFile(const QString& path, int n, const QString& title, const float* lattice, QString* error)
{
    // The save file would follow a link and replace its target: only a plain file is replaced.
    if (!platform::IsReplaceableFile(path)) {
        if (error != nullptr) *error = QCoreApplication::translate("LUTFile", "Keine gewöhnliche Datei");
        return false;
    }
    const QByteArray text = Format(n, title, lattice);
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) ok = file.write(text) == text.size();
    if (ok) ok = platform::CommitWhole(file);
    if (!ok && error != nullptr) *error = file.errorString();
    return ok;
}

}  // namespace cube
