// The stack's identity, the dock settings it holds and the layer state of its rows.
#include "model/postprocessing/postprocessing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "model/postprocessing/render_settings.h"
#include "model/series.h"

uint32_t OperatorId(const QString& kernel) { return uint32_t(qHash(kernel, 0)); }

namespace {

// The platform names its usual folder whether or not it exists; a file dialog started in a missing
// folder proposes the folder's name as the file name, so the home folder stands in for it.
QString ExistingOrHome(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

}  // namespace

QString UserPicturesFolder() { return ExistingOrHome(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)); }

QString UserMoviesFolder() { return ExistingOrHome(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation)); }

uint32_t CurrentTimeUtc() { return uint32_t(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()); }

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

QString CPostProcessing::GetDisplayName() const
{
    if (m_strCategory == QLatin1String("user")) return m_strDisplayName;
    return QCoreApplication::translate("PPPreset", m_strDisplayName.toUtf8().constData());
}

QString CPostProcessing::GetTitle() const
{
    if (m_strCategory.isEmpty()) return GetDisplayName();
    return QCoreApplication::translate("PPPresetCategory", m_strCategory.toUtf8().constData()) + " "
           + GetDisplayName();
}

void CPostProcessing::SetStructureValues(int type, float f1, float f2, float f3, float f4, float f5, bool show,
                                         int c1, int c2, int c3, int c4)
{
    m_iStructureType = type;
    const float values[5] = {f1, f2, f3, f4, f5};
    std::copy(values, values + 5, m_fStructure);
    m_bShowStructure = show;
    const int colours[4] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i) m_uiStructureColor[i] = uint32_t(colours[i]);
}

void CPostProcessing::SetExposureSeries(CExposureSeries* series)
{
    m_pSeries = series;
    g_pCurrentExposureSeries = series;
}

uint16_t CPostProcessing::GetLayerState(int index) const
{
    if (index < 0 || index >= m_Operators.size() || m_Operators[index].Parameters.empty()) return 0xFFFF;
    uint16_t state = 0xFFFF;
    for (const SPPParameter& slot : m_Operators[index].Parameters) {
        if (slot.eType == eCOMBO) {
            // The blend mode is an integer held as a float; anything that is no such integer is "other".
            const float mode = slot.pfValues[0];
            switch (std::fabs(mode) < 1.0e6f ? int(mode) : -1) {
            case 37: state = 2; break;
            case 38: state = 3; break;
            case 39: state = 4; break;
            case 0: state = 0; break;
            default: state = 1; break;
            }
        } else if (slot.eType == eGEO) {
            for (int shape = 0; shape < MP_MAX_GEOMETRYSETS; ++shape) {
                // A NaN counts as a shape as well.
                if (!(slot.pfValues[8 * shape] == 0.0f)) {
                    state |= 0x80;
                    break;
                }
            }
        }
    }
    return state;
}

void CPostProcessing::ReadFilmTypeSettings(const SRenderSettings& settings)
{
    m_iFilmType = settings.filmTypeIndex;
    m_fFilmIntensity = settings.filmIntensity;
    m_fFilmGrain = settings.filmGrain;
}

namespace {
SRenderSettings renderSettings;
SOptimizerEstimates estimates;
}  // namespace

const SRenderSettings& RenderSettings() { return renderSettings; }
void SetRenderSettings(const SRenderSettings& settings) { renderSettings = settings; }
const SOptimizerEstimates& OptimizerEstimates() { return estimates; }
SOptimizerEstimates& MutableOptimizerEstimates() { return estimates; }
