#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

#include <vector>

#include "ui/postprocessing/postprocessingdock.h"

// The protect-mask choices every assistant offers. The combo index is what projects store and the item
// data (the protect-mask number, not a running index) is what the render hands to the mask builder, so
// neither the order, nor the separators, nor the numbers may change.

namespace {

struct SProtectChoice {
    const char* text;  // after "ShProt: "
    int number;
    const char* icon;  // after "SharpenProtectMask"
};

const std::vector<std::vector<SProtectChoice>>& ProtectGroups()
{
    static const std::vector<std::vector<SProtectChoice>> groups = {
    {{"None", 0, "None"}},
    {{"Hauttöne leicht schützen", 1, "Skin1"}, {"Hauttöne schützen", 2, "Skin2"}, {"Hauttöne intensiv schützen", 3, "Skin3"}},
    {{"nur Hauttöne zulassen", 20, "AllowSkin1"}},
    {{"Blauen Himmel leicht schützen", 4, "Sky1"}, {"Blauen Himmel schützen", 5, "Sky2"}, {"Blauen Himmel intensiv schützen", 6, "Sky3"}},
    {{"nur blauen Himmel zulassen", 21, "AllowSky1"}},
    {{"Organisches Grün leicht schützen", 17, "Organic1"}, {"Organisches Grün schützen", 18, "Organic2"}, {"Organisches Grün intensiv schützen", 19, "Organic3"}},
    {{"nur organisches Grün zulassen", 22, "AllowOrganic1"}},
    {{"25% Glatte B. minimal", 103, "Soft_25"}, {"50% Glatte B. minimal", 104, "Soft_50"}, {"75% Glatte B. minimal", 105, "Soft_75"}},
    {{"Glatte Bereiche minimal schützen", 101, "Soft0"}, {"Glatte Bereiche leicht schützen", 7, "Soft1"}, {"Glatte Bereiche schützen", 8, "Soft2"}, {"Glatte Bereiche stark schützen", 9, "Soft3"}, {"Glatte Bereiche intensiv schützen", 102, "Soft4"}},
    {{"Details leicht schützen", 10, "Detail1"}, {"Details schützen", 11, "Detail2"}, {"Details stark schützen", 12, "Detail3"}},
    {{"Farben leicht schützen", 23, "Saturation1"}, {"Farben schützen", 24, "Saturation2"}, {"Farben intensiv schützen", 25, "Saturation3"}},
    {{"Grautöne leicht schützen", 26, "Grey1"}, {"Grautöne schützen", 27, "Grey2"}, {"Grautöne intensiv schützen", 28, "Grey3"}},
    {{"Tiefe Schatten schützen", 115, "DeepShadow"}, {"Schatten schützen", 13, "Shadow"}, {"Mitteltöne schützen", 14, "Midtones"}, {"Lichter schützen", 15, "Light"}, {"Spitzlichter schützen", 116, "HighLight"}},
    {{"Schatten + Lichter schützen", 16, "ShadowLight"}},
    {{"Tiefe Schatten zulassen", 117, "AllowDeepShadow"}, {"Schatten zulassen", 118, "AllowShadow"}, {"Mitteltöne zulassen", 119, "AllowMidtones"}, {"Lichter zulassen", 120, "AllowLight"}, {"Spitzlichter zulassen", 121, "AllowHighLight"}},
    {{"Zentrum leicht schützen", 29, "Center1"}, {"Zentrum schützen", 30, "Center2"}, {"Zentrum intensiv schützen", 31, "Center3"}},
    {{"ZentrumQ leicht schützen", 109, "ExpCenter1"}, {"ZentrumQ schützen", 110, "ExpCenter2"}, {"ZentrumQ intensiv schützen", 111, "ExpCenter3"}},
    {{"Randbereiche leicht schützen", 32, "Border1"}, {"Randbereiche schützen", 33, "Border2"}, {"Randbereiche intensiv schützen", 34, "Border3"}},
    {{"RandbereicheQ leicht schützen", 112, "ExpBorder1"}, {"RandbereicheQ schützen", 113, "ExpBorder2"}, {"RandbereicheQ intensiv schützen", 114, "ExpBorder3"}},
    {{"Oberen Bildrand leicht schützen", 35, "Top1"}, {"Oberen Bildrand schützen", 36, "Top2"}, {"Oberen Bildrand intensiv schützen", 37, "Top3"}},
    {{"Unteren Bildrand leicht schützen", 38, "Bottom1"}, {"Unteren Bildrand schützen", 39, "Bottom2"}, {"Unteren Bildrand intensiv schützen", 40, "Bottom3"}},
    {{"Linken Bildrand leicht schützen", 41, "Left1"}, {"Linken Bildrand schützen", 42, "Left2"}, {"Linken Bildrand intensiv schützen", 43, "Left3"}},
    {{"Rechten Bildrand leicht schützen", 44, "Right1"}, {"Rechten Bildrand schützen", 45, "Right2"}, {"Rechten Bildrand intensiv schützen", 46, "Right3"}},
    {{"Glatte Bereiche + Hauttöne leicht schützen", 47, "SoftSkin1"}, {"Glatte Bereiche + Hauttöne schützen", 48, "SoftSkin2"}, {"Glatte Bereiche + Hauttöne stark schützen", 49, "SoftSkin3"}},
    {{"Glatte Bereiche + Himmelblau leicht schützen", 59, "SoftSky1"}, {"Glatte Bereiche + Himmelblau schützen", 60, "SoftSky2"}, {"Glatte Bereiche + Himmelblau stark schützen", 61, "SoftSky3"}},
    {{"Glatte Bereiche + Organisches Grün leicht schützen", 50, "SoftOrganic1"}, {"Glatte Bereiche + Organisches Grün schützen", 51, "SoftOrganic2"}, {"Glatte Bereiche + Organisches Grün stark schützen", 52, "SoftOrganic3"}},
    {{"Glatte Bereiche + Zentrum leicht schützen", 53, "SoftCenter1"}, {"Glatte Bereiche + Zentrum schützen", 54, "SoftCenter2"}, {"Glatte Bereiche + Zentrum stark schützen", 55, "SoftCenter3"}},
    {{"Glatte Bereiche + Randbereiche leicht schützen", 56, "SoftBorder1"}, {"Glatte Bereiche + Randbereiche schützen", 57, "SoftBorder2"}, {"Glatte Bereiche + Randbereiche stark schützen", 58, "SoftBorder3"}},
    {{"Glatte Bereiche + Schatten leicht schützen", 62, "SoftShadow1"}, {"Glatte Bereiche + Schatten schützen", 63, "SoftShadow2"}, {"Glatte Bereiche + Schatten stark schützen", 64, "SoftShadow3"}},
    {{"Glatte Bereiche + Lichter leicht schützen", 65, "SoftLight1"}, {"Glatte Bereiche + Lichter schützen", 66, "SoftLight2"}, {"Glatte Bereiche + Lichter stark schützen", 67, "SoftLight3"}},
    {{"Glatte Bereiche + Details leicht schützen", 106, "SoftDetail1"}, {"Glatte Bereiche + Details schützen", 107, "SoftDetail2"}, {"Glatte Bereiche + Details stark schützen", 108, "SoftDetail3"}},
    {{"Hauttöne + Himmelblau leicht schützen", 68, "SkinSky1"}, {"Hauttöne + Himmelblau schützen", 69, "SkinSky2"}, {"Hauttöne + Himmelblau stark schützen", 70, "SkinSky3"}},
    {{"Hauttöne + Organisches Grün leicht schützen", 71, "SkinOrganic1"}, {"Hauttöne + Organisches Grün schützen", 72, "SkinOrganic2"}, {"Hauttöne + Organisches Grün stark schützen", 73, "SkinOrganic3"}},
    {{"Hauttöne + Zentrum leicht schützen", 74, "SkinCenter1"}, {"Hauttöne + Zentrum schützen", 75, "SkinCenter2"}, {"Hauttöne + Zentrum stark schützen", 76, "SkinCenter3"}},
    {{"Hauttöne + Randbereiche leicht schützen", 77, "SkinBorder1"}, {"Hauttöne + Randbereiche schützen", 78, "SkinBorder2"}, {"Hauttöne + Randbereiche stark schützen", 79, "SkinBorder3"}},
    {{"Hauttöne + Schatten leicht schützen", 80, "SkinShadow1"}, {"Hauttöne + Schatten schützen", 81, "SkinShadow2"}, {"Hauttöne + Schatten stark schützen", 82, "SkinShadow3"}},
    {{"Hauttöne + Lichter leicht schützen", 83, "SkinLight1"}, {"Hauttöne + Lichter schützen", 84, "SkinLight2"}, {"Hauttöne + Lichter stark schützen", 85, "SkinLight3"}},
    {{"Himmelblau + Organisches Grün leicht schützen", 86, "SkyOrganic1"}, {"Himmelblau + Organisches Grün schützen", 87, "SkyOrganic2"}, {"Himmelblau + Organisches Grün stark schützen", 88, "SkyOrganic3"}},
    {{"Himmelblau + Schatten leicht schützen", 89, "SkyShadow1"}, {"Himmelblau + Schatten schützen", 90, "SkyShadow2"}, {"Himmelblau + Schatten stark schützen", 91, "SkyShadow3"}},
    {{"Himmelblau + Lichter leicht schützen", 92, "SkyLight1"}, {"Himmelblau + Lichter schützen", 93, "SkyLight2"}, {"Himmelblau + Lichter stark schützen", 94, "SkyLight3"}},
    {{"Himmelblau + Details leicht schützen", 95, "SkyDetail1"}, {"Himmelblau + Details schützen", 96, "SkyDetail2"}, {"Himmelblau + Details stark schützen", 97, "SkyDetail3"}},
    {{"Himmelblau + Oben leicht schützen", 98, "SkyTop1"}, {"Himmelblau + Oben schützen", 99, "SkyTop2"}, {"Himmelblau + Oben stark schützen", 100, "SkyTop3"}},
    };
    return groups;
}

}  // namespace

void HDRPostProcessingDockWidget::fillProtectMaskComboBox(QComboBox* combo)
{
    if (combo == nullptr) return;
    const auto& groups = ProtectGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const SProtectChoice& choice : groups[g]) {
            const QByteArray key = QByteArrayLiteral("ShProt: ") + choice.text;
            combo->addItem(QCoreApplication::translate("HDRPostProcessingDockWidget", key.constData()), choice.number);
            const QString icon = QStringLiteral("SharpenProtectMask") + QLatin1String(choice.icon);
            combo->setItemIcon(combo->count() - 1, QIcon::fromTheme(icon, QIcon()));
        }
        if (g + 1 < groups.size()) combo->insertSeparator(combo->count());
    }
    combo->setMaxVisibleItems(80);
}

int HDRPostProcessingDockWidget::protectMaskNumber(const QComboBox* combo)
{
    if (combo == nullptr || combo->currentIndex() < 0) return 0;
    return combo->currentData(Qt::UserRole).toInt();
}
