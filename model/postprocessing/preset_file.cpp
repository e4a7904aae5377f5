// Preset files: Qt ini settings with a header of identity and version keys, one group "Operator_%06i" per
// operator with its flags, and inside it one group per parameter slot with the slot kind and the array
// "pfValues" of its values. A value v is stored as the 32 bits of trunc(v x 1000) (single precision) and
// read back as that signed integer x 0.001, so values keep three decimals and negative ones survive; a value
// that stores as 0 is an array entry without key, and trailing zeros are not stored at all.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/postprocessing/postprocessing.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace preset_file {

constexpr int64_t kMaxFileBytes = CPostProcessing::kMaxFileBytes;

// True when the file's last byte ends a line (or the file is empty).
bool EndsWithWholeLine(const QString& path)
{
    QByteArray bytes;
    if (platform::ReadOwnFile(path, kMaxFileBytes, &bytes) != platform::EOwnFile::kOk) return false;
    return bytes.isEmpty() || bytes.endsWith('\n');
}

PresetKernelCheck kernelCheck = nullptr;

// Name of the parameter group of slot `index`: Parameter_0 .. Parameter_9, Parameter_a .. Parameter_f; the
// names sort in slot order. Operators have at most 11 slots, so the empty name does not occur.
QString ParameterGroupName(int index)
{
    if (index >= 0 && index < 16) return QStringLiteral("Parameter_") + QString::number(index, 16);
    return QString();
}

// Values the reader takes of a slot of each kind; -1 for an unknown kind.
int ReadLimit(int kind)
{
    switch (kind) {
    case eSLIDER: return 1;
    case ePOS: return 2;
    case eCOLOR: return 12;
    case eSPLINE: return 12;
    case eLINE: return 4;
    case eCOMBO: return 2;
    case eGEO: return MP_MAX_PARAMETERSETS;
    default: return -1;
    }
}

// The stored bits of a value. A value that is not a number, or whose thousandfold lies outside 32 bits,
// cannot be stored; it is written as the nearest representable value (NaN as 0).
uint32_t EncodeValue(float v)
{
    const float t = std::trunc(v * 1000.0f);
    if (!(t == t)) return 0;
    const double clamped = std::fmax(-2147483648.0, std::fmin(4294967295.0, double(t)));
    return clamped < 0 ? uint32_t(int32_t(clamped)) : uint32_t(clamped);
}

float DecodeValue(const QVariant& stored)
{
    bool ok = false;
    const qlonglong bits = stored.toLongLong(&ok);
    if (!ok) return 0.0f;
    return float(int32_t(uint32_t(quint64(bits)))) * 0.001f;
}

QString OperatorGroupName(int index) { return QString::asprintf("Operator_%06i", index); }

// True when the file at path is one this writer may replace: a missing file in an existing folder, or a
// file whose owner may write it (the permission bits, which also hold for the super-user).
bool MayWrite(const QString& path)
{
    // The settings class writes through a link onto its target: only a plain file is replaced.
    if (!platform::IsReplaceableFile(path)) return false;
    const QFileInfo info(path);
    if (info.exists()) return info.isFile() && (info.permissions() & QFileDevice::WriteOwner);
    return info.absoluteDir().exists();
}

}  // namespace preset_file

void SetPresetKernelCheck(PresetKernelCheck check) { preset_file::kernelCheck = check; }

bool CPostProcessing::Load() { return ReadFile(); }

void CPostProcessing::AppendFromFile(const QString& path)
{
    const QString own = m_strFilePath;
    m_strFilePath = path;
    m_bAppendOnly = true;
    ReadFile();
    m_bAppendOnly = false;
    m_strFilePath = own;
}

bool CPostProcessing::ReadFile()
{
    using namespace preset_file;
    // A pipe or device under a preset's name would block the reader or never end.
    // A missing file reads as an empty preset, as before.
    const platform::EOwnFile own = platform::CheckOwnFile(m_strFilePath, kMaxFileBytes);
    if (own != platform::EOwnFile::kOk && own != platform::EOwnFile::kMissing) {
        std::printf("%s - preset file cannot be read\n", qPrintable(m_strFilePath));
        if (!m_bAppendOnly) m_Operators.clear();
        return false;
    }
    QSettings file(m_strFilePath, QSettings::IniFormat);
    const auto refuse = [this](const char* why) {
        std::printf("%s - preset file %s\n", qPrintable(m_strFilePath), why);
        std::fflush(stdout);
        if (!m_bAppendOnly) m_Operators.clear();
        return false;
    };
    // A preset cut short (a transfer, a full disk) would lose operators or values without a word.
    const platform::EIniWhole whole = platform::CheckKeyCount(file);
    if (whole == platform::EIniWhole::kCutShort) return refuse("is cut short");
    if (own == platform::EOwnFile::kOk) {
        // The shipped presets carry no key count: one of them that ends inside a line was cut short, and one
        // without any of the identity keys and without operators (empty, garbage, another encoding) is no
        // preset at all.
        if (whole == platform::EIniWhole::kUnstamped && !preset_file::EndsWithWholeLine(m_strFilePath))
            return refuse("is cut short");
        const bool identity = file.contains("TimeStamp") || file.contains("DisplayName") || file.contains("Category");
        const bool operators = file.childGroups().contains(OperatorGroupName(0));
        if (!identity && !operators) return refuse("is no preset");
    }
    if (!m_bAppendOnly) {
        m_Operators.clear();
        // Seconds since 1970 in 32 bits; a stored value outside them is no time stamp.
        bool number = false;
        const qlonglong stamp = file.value("TimeStamp", 0).toLongLong(&number);
        if (!number || stamp < 0 || stamp > qlonglong(UINT32_MAX)) {
            std::printf("%s - time stamp out of range, 0 is taken\n", qPrintable(m_strFilePath));
            TimeStamp = 0;
        } else {
            TimeStamp = int32_t(uint32_t(stamp));
        }
        m_strDisplayName = file.value("DisplayName").toString();
        m_strCategory = file.value("Category").toString();
        SearchTag.clear();
        m_strSearchTagShown.clear();
        for (const QString& key : file.childKeys()) {
            if (key.compare(QLatin1String("SearchTag"), Qt::CaseInsensitive) == 0) {
                SearchTag = file.value(key).toString();
                m_strSearchTagShown = QCoreApplication::translate("PPPresetCategory", SearchTag.toUtf8().constData());
                break;
            }
        }
    }
    bool result = true;
    QStringList groups = file.childGroups();
    groups.sort();
    for (int i = 0; i < groups.size() && groups[i] == OperatorGroupName(i); ++i) {
        if (m_Operators.size() >= kMaxOperators) {
            std::printf("%s - more than %d operators: the rest is left out\n", qPrintable(m_strFilePath), kMaxOperators);
            result = false;
            break;
        }
        file.beginGroup(groups[i]);
        SPPOperator op;
        op.Kernel = file.value("Kernel").toString();
        if (kernelCheck != nullptr && !kernelCheck(op.Kernel)) {
            std::printf("%s - Missing Effect: %s\n", qPrintable(m_strFilePath), qPrintable(op.Kernel));
            std::fflush(stdout);
            result = false;
            file.endGroup();
            continue;
        }
        op.id = OperatorId(op.Kernel);
        op.eType = file.value("eType", 0).toInt();
        op.bActive = file.value("bActive", false).toBool();
        op.iprecalcSmooth = file.value("iprecalcSmooth", 0).toInt();
        op.bReadBWPoint = file.value("bReadBWPoint", false).toBool();
        op.bCalcBW = file.value("bCalcBW", false).toBool();
        op.bCalcGradation = file.value("bCalcGradation", false).toBool();

        QStringList slotGroups = file.childGroups();
        slotGroups.sort();
        bool hasGeometry = false;
        for (int j = 0; j < slotGroups.size() && slotGroups[j] == ParameterGroupName(j); ++j) {
            file.beginGroup(slotGroups[j]);
            SPPParameter slot;
            slot.eType = file.value("eType", 0).toInt();
            const int limit = ReadLimit(slot.eType);
            const int stored = file.beginReadArray("pfValues");
            const int count = std::min(stored, limit);
            for (int k = 0; k < count; ++k) {
                file.setArrayIndex(k);
                const QVariant value = file.value("uiValue");
                if (value.isValid()) slot.pfValues[k] = DecodeValue(value);
            }
            file.endArray();
            file.endGroup();
            if (limit < 0 || op.Parameters.size() >= MP_MAX_PARAMETERSETS) continue;
            hasGeometry = hasGeometry || slot.eType == eGEO;
            op.Parameters.push_back(slot);
        }
        if (!hasGeometry) {
            std::printf("%s - added missing eGEO Param\n", qPrintable(op.Kernel));
            SPPParameter geometry;
            geometry.eType = eGEO;
            op.Parameters.push_back(geometry);
        }
        file.endGroup();
        m_Operators.append(std::move(op));
    }
    return result;
}

bool CPostProcessing::Save(bool userCopy)
{
    using namespace preset_file;
    if (!MayWrite(m_strFilePath)) {
        std::printf("%s - preset file cannot be written\n", qPrintable(m_strFilePath));
        return false;
    }
    // Written beside and renamed over the old preset when whole: a full disk keeps the old one.
    const auto fill = [&](QSettings& file) {
        const bool asUser = userCopy && m_strCategory != QLatin1String("user");
        file.setValue("TimeStamp", asUser ? CurrentTimeUtc() : uint32_t(TimeStamp));
        file.setValue("DisplayName", m_strDisplayName);
        file.setValue("Category", asUser ? QStringLiteral("user") : m_strCategory);
        file.setValue("SearchTag", SearchTag);
        file.setValue("VersionMajor", 2);
        file.setValue("VersionMinor", 13);
        file.setValue("VersionBuild", 4078);
        file.setValue("VersionFamily", 21);
        for (int i = 0; i < m_Operators.size(); ++i) {
            const SPPOperator& op = m_Operators[i];
            file.beginGroup(OperatorGroupName(i));
            file.setValue("Kernel", op.Kernel);
            file.setValue("eType", op.eType);
            file.setValue("bActive", op.bActive);
            file.setValue("iprecalcSmooth", op.iprecalcSmooth);
            file.setValue("bReadBWPoint", op.bReadBWPoint);
            file.setValue("bCalcBW", op.bCalcBW);
            file.setValue("bCalcGradation", op.bCalcGradation);
            for (size_t j = 0; j < op.Parameters.size(); ++j) {
                const SPPParameter& slot = op.Parameters[j];
                file.beginGroup(ParameterGroupName(int(j)));
                file.setValue("eType", slot.eType);
                int size = 0;
                for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
                    if (!(slot.pfValues[k] == 0.0f)) size = k + 1;  // a NaN counts as a value
                file.beginWriteArray("pfValues", size);
                for (int k = 0; k < size; ++k) {
                    file.setArrayIndex(k);
                    // A value that truncates to 0 (0.0004) is stored as no key as well.
                    const uint32_t bits = EncodeValue(slot.pfValues[k]);
                    if (bits != 0) file.setValue("uiValue", bits);
                }
                file.endArray();
                file.endGroup();
            }
            file.endGroup();
        }
        platform::StampKeyCount(file);
        return true;
    };
    if (!platform::WriteIniFile(m_strFilePath, fill, platform::EIniWrite::kReplace)) {
        std::printf("%s - preset file cannot be written\n", qPrintable(m_strFilePath));
        return false;
    }
    return true;
}

bool CPostProcessing::SaveAs(const QString& path, bool userCopy)
{
    const QString own = m_strFilePath;
    m_strFilePath = path;
    const bool written = Save(userCopy);
    m_strFilePath = own;
    return written;
}
