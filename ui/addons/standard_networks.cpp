/*
 * Expands two constant tables and one naming formula into rows of relative path and slot, and
 * passes such rows to an import callback. The noise-reduction rows are computed anew at each call,
 * while the others are built on first use and then shared. No two rows of these lists name the
 * same slot, so loading one network does not displace another. LoadNetworkRows knows nothing of
 * the tables: it takes the rows, the folder, the import and the log from its caller.
 */
#include "ui/addons/standard_networks.h"

#include <QFileInfo>

#include "engine/core/netslots.h"

namespace {

struct SNetworkTableRow {
    const char* name;
    int slot;
};

constexpr SNetworkTableRow kNetworkTable[] = {
    {"FX/Compressv.xai", 34},
    {"FX/Glamourv.xai", 38},
    {"FX/ColorAgev.xai", 41},
    {"FX/Optimizev.xai", 32},
    {"FX/HDRContrastv.xai", 44},
    {"FX/Microdetailsv.xai", 35},
    {"FX/DayToNightv.xai", 31},
    {"FX/Sunlightv.xai", 33},
    {"FX/ColorBalancev.xai", 40},
    {"FX/Sharpenv.xai", 36},
    {"FX/Detailsv.xai", 39},
    {"FX/Denoisev.xai", 37},
    {"FX/DeHazev.xai", 43},
    {"FX/JpgArtifactsv.xai", 30},
    {"FX/BlueShadow.xai", 42},
    {"FX/Landscape Autumn.xai", 90},
    {"FX/Landscape BW2Color.xai", 91},
    {"FX/Landscape Infrared Purple.xai", 92},
    {"FX/Landscape Sunset.xai", 93},
    {"FX/Landscape Winter.xai", 94},
    {"FX/Artwork2v.xai", 150},
    {"FX/Artwork5v.xai", 151},
    {"FX/Artwork6v.xai", 152},
    {"FX/Artwork9v.xai", 153},
    {"FX/Fairytale.xai", 154},
    {"Sharpen/MD Sharpen Q1.xai", 50},
    {"Sharpen/MD Sharpen Q2.xai", 51},
    {"Sharpen/MD Sharpen Q3.xai", 52},
    {"Sharpen/MD Sharpen Q4.xai", 53},
    {"Tonemapping/TM 01.xai", 60},
    {"Tonemapping/TM 02.xai", 61},
    {"Tonemapping/TM 03.xai", 62},
    {"Tonemapping/TM 04.xai", 63},
    {"Tonemapping/TM U01.xai", 70},
    {"Tonemapping/TM U02.xai", 71},
    {"Tonemapping/TM U03.xai", 72},
    {"Tonemapping/TM U04.xai", 73},
    {"HDR/FusionBalanced.ai", 80},
    {"HDR/FusionSoft.ai", 81},
    {"Mask/Depthmap.xai", 100},
    {"Mask/Sky.xai", 101},
};

// Twelve pairs of opposite looks; pair p puts L into slot 118 + 2p and R into 119 + 2p.
constexpr const char* kEmotionPairs[12][2] = {
    {"01L_aufgebracht.ai", "01R_entspannt.ai"},
    {"02L_dramatisch.ai", "02R_vertraeumt.ai"},
    {"03L_geheimnisvoll.ai", "03R_sanft.ai"},
    {"04L_abschweifend.ai", "04R_konzentriert.ai"},
    {"05L_betruebt.ai", "05R_froehlich.ai"},
    {"06L_kuehl.ai", "06R_warm.ai"},
    {"07L_trist.ai", "07R_glamour.ai"},
    {"08L_vintage.ai", "08R_modern.ai"},
    {"09L_skyweich.ai", "09R_skyintensiv.ai"},
    {"10L_organicsherbst.ai", "10R_organicsintensiv.ai"},
    {"11L_skinweich.ai", "11R_skinintensiv.ai"},
    {"12L_contrastkomprimiert.ai", "12R_contrastbrillant.ai"},
};

std::vector<SNetworkRow> BuildNetworkRows()
{
    std::vector<SNetworkRow> rows;
    for (const SNetworkTableRow& row : kNetworkTable) rows.push_back({QLatin1String(row.name), row.slot});
    // p counts from 1 to match the slot formula, hence p - 1 as the array index. Pair 1 fills
    // slots 120 and 121, pair 12 fills 142 and 143.
    for (int p = 1; p <= 12; ++p) {
        rows.push_back({QStringLiteral("Emotion/") + QLatin1String(kEmotionPairs[p - 1][0]), 118 + 2 * p});
        rows.push_back({QStringLiteral("Emotion/") + QLatin1String(kEmotionPairs[p - 1][1]), 119 + 2 * p});
    }
    return rows;
}

}  // namespace

std::vector<SNetworkRow> DenoiseNetworkRows(const QString& modelFolder)
{
    static const char* const kStrengths[4] = {"012", "025", "050", "100"};
    std::vector<SNetworkRow> rows;
    for (int n = 1; n <= 5; ++n) {
        for (int k = 0; k < 4; ++k) {
            // The two-argument arg fills %1 and %2 in one go and leaves %3 for the quality.
            // Quality 3 at strength "025" (k = 1) gives "Denoise_025_q3.xai" in slot 5 + 3 - 1 =
            // 7. The slots cover 0..19 but are not visited in rising order: 0, 5, 10, 15, then 1,
            // 6 and so on.
            rows.push_back({QStringLiteral("Denoise/%1/Denoise_%2_q%3.xai").arg(modelFolder, QLatin1String(kStrengths[k])).arg(n),
                            5 * k + n - 1});
        }
    }
    return rows;
}

const std::vector<SNetworkRow>& StandardNetworkRows()
{
    // Built at the first call; the returned reference stays valid until the program ends.
    static const std::vector<SNetworkRow> rows = BuildNetworkRows();
    return rows;
}

void LoadNetworkRows(const QString& aiFolder, const std::vector<SNetworkRow>& rows,
                     const std::function<QString(const QString& path, int slot)>& import,
                     const std::function<void(const QString& line)>& log)
{
    for (const SNetworkRow& row : rows) {
        // Plain concatenation, so aiFolder has to end with a slash.
        const QString path = aiFolder + row.name;
        const QString refused = import(path, row.slot);
        if (!refused.isEmpty())
            log(QStringLiteral("LoadAllAIFilter() -> network refused: ") + refused);
        else if (MP_GetAINetLoaded(row.slot) == 0 && QFileInfo::exists(path))
            log(QStringLiteral("LoadAllAIFilter() -> no network in ") + path);
    }
}
