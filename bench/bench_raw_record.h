#pragma once
// The RAW adjust record the benchmarks develop with: a typical edit of white balance, exposure, contrast,
// colour and vignette on top of the neutral record.
#include "model/raw_adjust.h"
#include "model/raw_module_data.h"

namespace bench {

inline SRawModuleData typicalRawRecord()
{
    using R = SRawModuleData;
    SRawModuleData d = NeutralRawAdjustRecord();
    *d.GetFloatPtr(R::eWHITEBALANCE_TEMPERATURE) = 0.4f;
    *d.GetFloatPtr(R::eCOLORBALANCE_CR) = 0.55f;
    *d.GetFloatPtr(R::eEXPOSE_EV) = 0.55f;
    *d.GetFloatPtr(R::eEXPOSE_CONTRAST) = 0.6f;
    *d.GetFloatPtr(R::eEXPOSE_LIGHTS) = 0.45f;
    *d.GetFloatPtr(R::eEXPOSE_SOFTCONTRAST) = 0.6f;
    *d.GetFloatPtr(R::eCOLOR_DYNAMIC) = 0.6f;
    *d.GetFloatPtr(R::eDISTORTION_VIGNETTE) = 0.4f;
    return d;
}

}  // namespace bench
