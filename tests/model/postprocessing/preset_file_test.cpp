// Preset files with every field off its default: a generator gives each field of the header and of every
// operator record and slot a value of its own, a fresh stack reads the file back and every field is compared
// under the key the file stores it by; a second save of what was read must give the same bytes, and every
// key the writer wrote must be one the comparison checked.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/postprocessing/postprocessing.h"
#include "platform/inifile.h"

namespace {

// Values a slot of each kind holds in a preset; the reader takes no more than these.
struct SKind {
    EPPParameterType kind;
    int values;
};
constexpr SKind kKinds[] = {{eSLIDER, 1}, {ePOS, 2}, {eCOLOR, 12}, {eSPLINE, 12}, {eLINE, 4}, {eCOMBO, 2}, {eGEO, 256}};
constexpr int kKindCount = int(sizeof(kKinds) / sizeof(kKinds[0]));
// Seven operators, each with the seven slot kinds in a rotated order, so every kind sits at every position.
constexpr int kOperators = 7;

QString OperatorKey(int op, const char* field) { return QString::asprintf("Operator_%06i/", op) + QLatin1String(field); }
QString SlotKey(int op, int slot, const QString& field)
{
    return QString::asprintf("Operator_%06i/Parameter_%x/", op, slot) + field;
}

// Numbers, texts and switches of the generator: numbers and texts never repeat; switch f of operator i is
// bit f % 3 of i + 1 (inverted from the fourth switch on), so two switches never share their pattern over
// the operators and each is on in some and off in others.
class CGenerator {
public:
    int Next() { return ++m_iCounter; }
    QString Text(const char* stem) { return QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(Next()); }
    // Never 0 (a 0 is stored as no key), alternating in sign, a whole number of quarters so three decimals hold it.
    float Value()
    {
        const int n = Next();
        return float(n) * 0.25f * (n % 2 == 0 ? -1.0f : 1.0f);
    }
    static bool Switch(int op, int field) { return (((op + 1) >> (field % 3)) & 1) != (field >= 3); }

private:
    int m_iCounter = 0;
};

CPostProcessing FullyPopulated()
{
    CGenerator g;
    CPostProcessing stack;
    stack.TimeStamp = 1700000000 + g.Next();
    stack.SetDisplayName(g.Text("Name"));
    stack.SetCategory(g.Text("Kategorie"));
    stack.SearchTag = g.Text("Suchwort");
    for (int i = 0; i < kOperators; ++i) {
        SPPOperator op;
        op.Kernel = g.Text("MP_calcPixelProbe");
        op.id = OperatorId(op.Kernel);
        op.eType = 1 + i % 8;
        op.iprecalcSmooth = 100 + g.Next();
        op.bActive = CGenerator::Switch(i, 0);
        op.bReadBWPoint = CGenerator::Switch(i, 1);
        op.bCalcBW = CGenerator::Switch(i, 2);
        op.bCalcGradation = CGenerator::Switch(i, 3);
        for (int j = 0; j < kKindCount; ++j) {
            const SKind& kind = kKinds[(i + j) % kKindCount];
            SPPParameter slot;
            slot.eType = kind.kind;
            for (int k = 0; k < kind.values; ++k) slot.pfValues[k] = g.Value();
            op.Parameters.push_back(slot);
        }
        stack.m_Operators.append(op);
    }
    return stack;
}

// Compares the read stack with the written one field by field, naming the key of every difference, and
// collects the keys it compared.
class CComparison {
public:
    void Field(const QString& key, const QVariant& written, const QVariant& read)
    {
        m_Checked.insert(key.toStdString());
        EXPECT_TRUE(read == written) << key.toStdString() << ": written " << written.toString().toStdString()
                                     << ", read " << read.toString().toStdString();
    }
    void Value(const QString& key, float written, float read)
    {
        m_Checked.insert(key.toStdString());
        EXPECT_NEAR(read, written, 0.0005f) << key.toStdString();
    }
    void Fixed(const QSettings& file, const char* key, int expected)
    {
        Field(QLatin1String(key), expected, file.value(QLatin1String(key)).toInt());
    }
    const std::set<std::string>& Checked() const { return m_Checked; }

private:
    std::set<std::string> m_Checked;
};

void Compare(const CPostProcessing& written, const CPostProcessing& read, const QSettings& file, CComparison& c)
{
    c.Field(QStringLiteral("TimeStamp"), written.TimeStamp, read.TimeStamp);
    c.Field(QStringLiteral("DisplayName"), written.m_strDisplayName, read.m_strDisplayName);
    c.Field(QStringLiteral("Category"), written.GetCategory(), read.GetCategory());
    c.Field(QStringLiteral("SearchTag"), written.SearchTag, read.SearchTag);
    c.Fixed(file, "VersionMajor", 2);
    c.Fixed(file, "VersionMinor", 13);
    c.Fixed(file, "VersionBuild", 4078);
    c.Fixed(file, "VersionFamily", 21);
    // The key count the writer stamps makes the file read as whole.
    c.Field(QStringLiteral("0KeyCount"), int(platform::EIniWhole::kWhole), int(platform::CheckKeyCount(file)));
    ASSERT_EQ(read.m_Operators.size(), written.m_Operators.size());
    for (int i = 0; i < written.m_Operators.size(); ++i) {
        const SPPOperator& w = written.m_Operators[i];
        const SPPOperator& r = read.m_Operators[i];
        c.Field(OperatorKey(i, "Kernel"), w.Kernel, r.Kernel);
        EXPECT_EQ(r.id, OperatorId(w.Kernel)) << OperatorKey(i, "Kernel").toStdString();
        c.Field(OperatorKey(i, "eType"), w.eType, r.eType);
        c.Field(OperatorKey(i, "bActive"), w.bActive, r.bActive);
        c.Field(OperatorKey(i, "iprecalcSmooth"), w.iprecalcSmooth, r.iprecalcSmooth);
        c.Field(OperatorKey(i, "bReadBWPoint"), w.bReadBWPoint, r.bReadBWPoint);
        c.Field(OperatorKey(i, "bCalcBW"), w.bCalcBW, r.bCalcBW);
        c.Field(OperatorKey(i, "bCalcGradation"), w.bCalcGradation, r.bCalcGradation);
        ASSERT_EQ(r.Parameters.size(), w.Parameters.size()) << OperatorKey(i, "").toStdString();
        for (size_t j = 0; j < w.Parameters.size(); ++j) {
            const SPPParameter& ws = w.Parameters[j];
            const SPPParameter& rs = r.Parameters[j];
            const int slot = int(j);
            c.Field(SlotKey(i, slot, QStringLiteral("eType")), ws.eType, rs.eType);
            int count = 0;
            for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k) {
                if (ws.pfValues[k] != 0.0f) count = k + 1;
                c.Value(SlotKey(i, slot, QStringLiteral("pfValues/%1/uiValue").arg(k + 1)), ws.pfValues[k], rs.pfValues[k]);
            }
            // The array's length is what the reader counts the values by.
            c.Field(SlotKey(i, slot, QStringLiteral("pfValues/size")), count,
                    file.value(SlotKey(i, slot, QStringLiteral("pfValues/size"))).toInt());
        }
    }
}

QByteArrayList Lines(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QByteArrayList();
}

// The first line where two files differ, or nothing when they are the same.
std::string FirstDifference(const QString& a, const QString& b)
{
    const QByteArrayList left = Lines(a), right = Lines(b);
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QByteArray l = i < left.size() ? left[i] : QByteArray("(end)");
        const QByteArray r = i < right.size() ? right[i] : QByteArray("(end)");
        if (l != r) return "line " + std::to_string(i + 1) + ": " + l.toStdString() + " | " + r.toStdString();
    }
    return std::string();
}

}  // namespace

TEST(PresetRoundTrip, EveryFieldOfEveryRecordComesBackUnderItsKeyAndASecondSaveIsTheSame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.ini")), second = dir.filePath(QStringLiteral("second.ini"));
    CPostProcessing written = FullyPopulated();
    ASSERT_TRUE(written.SaveAs(first, false));

    CPostProcessing read;
    read.SetFilePath(first);
    ASSERT_TRUE(read.Load());
    const QSettings file(first, QSettings::IniFormat);
    CComparison comparison;
    Compare(written, read, file, comparison);

    // Every key the writer wrote was compared.
    for (const QString& key : file.allKeys())
        EXPECT_TRUE(comparison.Checked().count(key.toStdString()) != 0) << "no comparison checks the key " << key.toStdString();

    ASSERT_TRUE(read.SaveAs(second, false));
    EXPECT_EQ(FirstDifference(first, second), "");
}
