#include "ui/tools/rawadjust/rawareas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdio>

#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "ui/tools/rawadjust/rawcontrol.h"

namespace raw_areas {

const QString kMissing = QStringLiteral("---");

void SetTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text) label->setText(text);
}

}  // namespace raw_areas

QString RawMegapixelText(int width, int height)
{
    const float mp = float(double(width) * double(height) / 1000000.0);
    float rounded = Helper::Round(mp, 2);
    if (rounded == 0.0f) rounded = Helper::Round(mp, 3);
    if (rounded == 0.0f) rounded = Helper::Round(mp, 4);
    return QString::number(double(rounded), 'g', 6);
}

QString RawExposureTimeText(float seconds)
{
    if (!(seconds > 0.0f)) return raw_areas::kMissing;
    if (seconds >= 1.0f) return QStringLiteral("%1 sec").arg(double(seconds), 0, 'g', 6);
    int n = Helper::RoundToInt(1.0f / seconds);
    for (const int step : {10000, 1000, 100, 10}) {
        if (n >= step * 10) {
            n = n / step * step;
            break;
        }
    }
    return QStringLiteral("1/%1 sec").arg(n);
}

QString RawFocalLengthText(const QString& text)
{
    QString shown = text;
    return shown.remove(QStringLiteral(".0"));
}

CRawModuleInformationAera::CRawModuleInformationAera(QWidget* parent) : HDRCollapsible(parent)
{
    setFixedWidth(RawColumnExtraWidth() + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    setTitle(tr("Aufnahmedaten"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(screenScaled(26) / 4);
    layout->addSpacing(10);
    m_pResolutionLabel = new QLabel(QStringLiteral("___EMPTY___"), content);
    m_pResolutionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_pResolutionLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    const char* const toolTips[4] = {
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif FNumber"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif ExposureTime"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif FocalLength"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif ISOSpeedRatings"),
    };
    for (int i = 0; i < 4; ++i) {
        m_pValueLabels[i] = new QLabel(QStringLiteral("___EMPTY___"), content);
        m_pValueLabels[i]->setAlignment(Qt::AlignCenter);
        m_pValueLabels[i]->setToolTip(RawToolTip(tr(toolTips[i])));
        row->addWidget(m_pValueLabels[i]);
    }
    layout->addLayout(row);
    addWidget(content);
}

void CRawModuleInformationAera::UpdateInfoField(const SRawCaptureInfo* info)
{
    std::printf("CRawModuleHistogrammAera::UpdateInfoField()\n");
    QString texts[4] = {raw_areas::kMissing, raw_areas::kMissing, raw_areas::kMissing, raw_areas::kMissing};
    QString resolution = raw_areas::kMissing;
    if (info != nullptr) {
        if (info->iWidth > 0 && info->iHeight > 0)
            resolution = tr("Resolution: %1x%2 Pixel (%3 MP)")
                             .arg(info->iWidth)
                             .arg(info->iHeight)
                             .arg(RawMegapixelText(info->iWidth, info->iHeight));
        if (!info->strFNumber.isEmpty()) texts[0] = info->strFNumber;
        texts[1] = RawExposureTimeText(info->fExposureTime);
        if (!info->strFocalLength.isEmpty()) texts[2] = RawFocalLengthText(info->strFocalLength);
        if (info->iIso > 0) texts[3] = QStringLiteral("ISO %1").arg(info->iIso);
    }
    raw_areas::SetTextIfChanged(m_pResolutionLabel, resolution);
    for (int i = 0; i < 4; ++i) raw_areas::SetTextIfChanged(m_pValueLabels[i], texts[i]);
}
