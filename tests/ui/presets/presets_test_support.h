#pragma once
// Preset files for the presets tests: small stacks written through the preset writer, a folder of system
// presets, and the bytes of a file to prove it unchanged.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "model/postprocessing/postprocessing.h"
#include "ui/presets/presetsdock.h"

namespace presets_test {

// A stack of the kernels, each active with its first slider at 0.4 and a geometry slot.
inline void WritePreset(const QString& path, const QString& category, const QString& name,
                        const QStringList& kernels = {QStringLiteral("MP_calcPixelSepia")},
                        const QString& searchTag = QString(), int32_t timeStamp = 1000)
{
    CPostProcessing preset;
    preset.m_strCategory = category;
    preset.m_strDisplayName = name;
    preset.SearchTag = searchTag;
    preset.TimeStamp = timeStamp;
    for (const QString& kernel : kernels) {
        SPPOperator op;
        op.Kernel = kernel;
        op.bActive = true;
        SPPParameter slider;
        slider.pfValues[0] = 0.4f;
        SPPParameter geometry;
        geometry.eType = eGEO;
        op.Parameters = {slider, geometry};
        preset.m_Operators.append(op);
    }
    ASSERT_TRUE(preset.SaveAs(path, false)) << path.toStdString();
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A folder of system presets that the dock reads instead of the program folder's while the object lives.
class SystemFolder {
public:
    SystemFolder() { HDRPresetsDockWidget::SetSystemPresetFolder(m_Dir.path()); }
    ~SystemFolder() { HDRPresetsDockWidget::SetSystemPresetFolder(QString()); }
    SystemFolder(const SystemFolder&) = delete;
    SystemFolder& operator=(const SystemFolder&) = delete;
    QString File(const QString& name) const { return m_Dir.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_Dir;
};

}  // namespace presets_test
