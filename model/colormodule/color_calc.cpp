// Filling the engine's colour-layer job and the window's cached calculations.
#include "model/colormodule/color_calc.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

void MP_CMEffectsParams::Reset()
{
    const int keep = mode;
    job = MP_CMEffectsJob{};
    mode = keep;
}

bool MP_CMEffectsParams::Equals(const MP_CMEffectsParams& o) const
{
    const MP_CMEffectsJob& a = job;
    const MP_CMEffectsJob& b = o.job;
    // The images are compared by address only, so new pixels written into the same buffers look
    // unchanged, and CalcImage skips the work until Reset() clears its valid flags.
    if (a.width != b.width || a.height != b.height || a.src != b.src || a.dst != b.dst) return false;
    for (int i = 0; i < MP_CM_LAYERS; ++i) {
        if (a.active[i] != b.active[i] || a.inverted[i] != b.inverted[i]) return false;
        // Testing for "not all equal" instead of "some differ" is what makes a NaN cell count as a
        // difference. All columns are compared, inactive ones too, which works because
        // FillLayerTable leaves those at 0.
        if (!(a.srchuemin[i] == b.srchuemin[i] && a.srchuemax[i] == b.srchuemax[i] &&
              a.srcsatmin[i] == b.srcsatmin[i] && a.srcsatmax[i] == b.srcsatmax[i] && a.srcval[i] == b.srcval[i] &&
              a.srcsoftness[i] == b.srcsoftness[i] && a.dsthue[i] == b.dsthue[i] && a.dstsat[i] == b.dstsat[i] &&
              a.dstval[i] == b.dstval[i] && a.dstsatcontrast[i] == b.dstsatcontrast[i] &&
              a.dstvalcontrast[i] == b.dstvalcontrast[i]))
            return false;
    }
    return true;
}

namespace ColorModule {

void FillLayerTable(MP_CMEffectsParams& params, int mode, const std::vector<SColorLayerData>& layers, int limit)
{
    // Clearing first removes the columns of an earlier fill, so a layer that was switched off or
    // deleted leaves no old values behind.
    params.Reset();
    params.mode = mode;
    MP_CMEffectsJob& j = params.job;
    // Layers beyond the engine's table size are left out.
    const int count = std::min<int>(int(layers.size()), MP_CM_LAYERS);
    for (int i = 0; i < count; ++i) {
        const SColorLayerData& d = layers[size_t(i)];
        // Skipped layers leave a gap and the others do not move up, so column and list index stay
        // the same. With limit 2 and layer 0 inactive, only column 1 is filled.
        if ((limit >= 0 && i >= limit) || !d.m_bActive) continue;
        j.active[i] = 1;
        j.srchuemin[i] = d.m_fSrcHueMin;
        j.srchuemax[i] = d.m_fSrcHueMax;
        j.srcsatmin[i] = d.m_fSrcSatMin;
        j.srcsatmax[i] = d.m_fSrcSatMax;
        j.srcval[i] = d.m_fSrcVal;
        j.srcsoftness[i] = d.m_fSrcSoftness;
        j.inverted[i] = d.m_bInverted ? 1 : 0;
        j.dsthue[i] = d.m_fDstHue;
        j.dstsat[i] = d.m_fDstSat;
        j.dstval[i] = d.m_fDstVal;
        j.dstsatcontrast[i] = d.m_fDstSatContrast;
        j.dstvalcontrast[i] = d.m_fDstValContrast;
    }
}

CColorCalc::CColorCalc() { Reset(); }

void CColorCalc::Reset()
{
    m_Params = MP_CMEffectsParams{};
    m_LastResult = MP_CMEffectsParams{};
    m_LastMask = MP_CMEffectsParams{};
    m_bLastResultValid = false;
    m_bLastMaskValid = false;
}

void CColorCalc::FreeImages()
{
    // Only the buffers go; the remembered records still hold the old addresses until Reset().
    m_ResultImage.Destroy();
    m_MaskSourceImage.Destroy();
}

const MP_CMEffectsParams* CColorCalc::GetCalcParams(const std::vector<SColorLayerData>& layers)
{
    FillLayerTable(m_Params, eEXTERNAL, layers, -1);
    return &m_Params;
}

MP_CMEffectsParams* CColorCalc::PrepareCalc(const std::vector<SColorLayerData>& layers, int limit, bool mask,
                                            unsigned short* source, int width, int height)
{
    Helper::CRGB48Buffer& target = mask ? m_MaskSourceImage : m_ResultImage;
    FillLayerTable(m_Params, mask ? eMASK : eRESULT, layers, limit);
    unsigned short* destination = target.GetData();
    const QSize size = target.GetSize();
    // The images are attached only when both exist; otherwise the job keeps the null pointers and
    // zero sizes from the reset.
    if (destination != nullptr && size.width() > 0 && size.height() > 0 && source != nullptr && width > 0 &&
        height > 0) {
        // The job has one width and height for both images, so a source of another size would make
        // the engine run past the end of one of them.
        if (size != QSize(width, height)) throw Helper::CExceptionInvalidImageMetric();
        m_Params.job.width = width;
        m_Params.job.height = height;
        m_Params.job.src = source;
        m_Params.job.dst = destination;
    }
    return &m_Params;
}

bool CColorCalc::CalcImage(const MP_CMEffectsParams* params)
{
    if (params == nullptr) return false;
    MP_CMEffectsParams* last = nullptr;
    bool* valid = nullptr;
    // Each mode remembers its own last job, so switching between result and mask does not force
    // either to be calculated again.
    if (params->mode == eRESULT) {
        last = &m_LastResult;
        valid = &m_bLastResultValid;
    } else if (params->mode == eMASK) {
        last = &m_LastMask;
        valid = &m_bLastMaskValid;
    }
    // A record of any other mode, such as eEXTERNAL, has no remembered job and returns true
    // without calculating. The null test must come first, because valid is null as well in that
    // case.
    if (last == nullptr || (*valid && params->Equals(*last))) {
        std::printf(
            "CColorModule::CalcImage() -> Calculation skipped since data "
            "haven't changed.\n");
        return true;
    }
    // A refused job is not remembered, so asking for it again reaches the engine again.
    if (MP_UI_CalcCMEffects(&params->job) != 0) return false;
    *last = *params;
    *valid = true;
    return true;
}

void CColorCalc::tCreateImages(int width, int height)
{
    std::printf("CColorModule::tCreateImages()\n");
    const QSize size(width, height);
    // Create comes before the byte count because it throws for a non-positive size, which would
    // turn into a huge size_t below.
    m_ResultImage.Create(size, Helper::eCP_ON_CREATE);
    m_MaskSourceImage.Create(size, Helper::eCP_ON_CREATE);
    // Three 16-bit channels make 6 bytes per pixel, so 1000 x 800 needs 4,800,000 bytes. Each
    // factor is widened first, since an int product would overflow for large pictures.
    const size_t bytes = size_t(width) * size_t(height) * 3 * sizeof(unsigned short);
    // Clearing does not touch the remembered records: without a Reset(), an equal job on the same
    // addresses would be skipped and the image would stay black.
    std::memset(m_ResultImage.GetData(), 0, bytes);
    std::memset(m_MaskSourceImage.GetData(), 0, bytes);
}

}  // namespace ColorModule
