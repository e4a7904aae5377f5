#pragma once
// ".cube" files: the text form of a 3D colour lattice that most grading programs read. The writer makes
//
//   #Created by <program name>
//   TITLE "<title>"
//   (empty)  #LUT size  LUT_3D_SIZE <n>  (empty)  #LUT data domain  DOMAIN_MIN 0.0 0.0 0.0
//   DOMAIN_MAX 1.0 1.0 1.0  (empty)  #LUT data points
//   n^3 lines "%8.6f %8.6f %8.6f" in lattice order (red fastest, then green, then blue),
//
// every line (the last data line too) ending in a line feed and no empty line after the last data line,
// UTF-8 text with numbers in the C locale.
//
// The reader reads as a data line every line whose first field is a number (a sign, a digit or a decimal
// point first), whatever white space leads or separates the fields; of the other lines, the last one
// holding "LUT_3D_SIZE" gives the size (2..64) and one holding "TITLE" the title (without double quotes):
// one number is a grey (v, v, v), two give (a, b, b), a field that is no finite number reads as 0. Lines
// starting with "#", empty lines and other keywords (DOMAIN_MIN/MAX, LUT_1D_SIZE, ...) are passed over;
// the domain is always 0..1. A file with fewer than n^3 data lines is refused; lines beyond n^3 are
// ignored. Line ends are LF or CR LF; a file with CR alone is one line and has no size.
#include <QByteArray>
#include <QString>
#include <vector>

namespace cube {

constexpr int kMinSize = 2;
constexpr int kMaxSize = 64;
// Files larger than this are refused before they are read (a 64-point file with long numbers and CR LF
// line ends stays below 20 MB).
constexpr qint64 kMaxFileBytes = qint64(128) << 20;

enum class EReadFailure {
    eNone = 0,
    eUnreadable,   // missing, unreadable or too large (sizeFound stays 0)
    eSize,         // the size found is outside 2..64
    eTooFewEntries // fewer data lines than size^3
};

struct SReadResult {
    EReadFailure failure = EReadFailure::eUnreadable;
    int sizeFound = 0;        // the size the file names (0 when it names none)
    long long dataLines = 0;  // data lines seen, extra ones included
    QString title;
    std::vector<float> lattice;  // 3 size^3 floats when the read succeeded, else empty
    bool ok() const { return failure == EReadFailure::eNone; }
};

// Parses the bytes of a ".cube" file.
SReadResult Parse(const QByteArray& bytes);
// Reads and parses the file at path.
SReadResult ReadFile(const QString& path);

// The text of a lattice of size n (3 n^3 floats) with its title; n outside 2..64 writes the header with
// that size and no data lines. Line breaks in the title become blanks, so the title stays one line;
// values that are no finite number are written as 0.
QByteArray Format(int n, const QString& title, const float* lattice);
// Writes Format(...) to path through a temporary file that replaces the old one only when every byte is
// written, so a failure leaves the previous file as it was. False, with the reason in *error when given,
// when it cannot be written.
bool WriteFile(const QString& path, int n, const QString& title, const float* lattice, QString* error = nullptr);

// True when the file is what Format writes without a lattice (size 0): the LUT of a project that holds
// none, which is no damage.
bool IsEmptyLatticeFile(const QString& path);

// "%1 %2" of the program's neutral name and edition, translated in the context "Program": the text after
// "#Created by ".
QString CreatorName();

}  // namespace cube
