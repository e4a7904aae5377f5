/*
 * Keeps one graded lattice across renders: Apply decides whether the held one still serves, Grade
 * rebuilds it, and m_Graded names its snapshot or is null after a failed grading.
 */
#include "model/lut/lut_stage.h"

#include <cstdio>

#include "engine/core/codes.h"
#include "engine/core/lattice.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/video.h"

CLUTStage::~CLUTStage() { MP_FreeLUTLattice(m_pWorking); }

bool CLUTStage::Grade(const std::shared_ptr<const lut::SLUTSnapshot>& snapshot)
{
    if (snapshot->size > m_iCapacity) {
        MP_FreeLUTLattice(m_pWorking);
        // Stays 0 until the allocation succeeds, so a failed one is tried again on the next call.
        // The block only grows: after a 33-point snapshot, a 17-point one is graded in the same
        // memory.
        m_iCapacity = 0;
        m_pWorking = MP_AllocLUTLattice(snapshot->size);
        if (m_pWorking == nullptr) {
            m_Graded.reset();
            std::printf("LUT stage: no memory for a %d-point lattice\r\n", snapshot->size);
            return false;
        }
        m_iCapacity = snapshot->size;
    }
    if (lut::GradeLattice(*snapshot, m_pWorking) != MP_SUCCESS) {
        m_Graded.reset();
        return false;
    }
    m_Graded = snapshot;
    ++m_iGradings;
    return true;
}

bool CLUTStage::Apply(const std::shared_ptr<const lut::SLUTSnapshot>& snapshot, bool active, int width, int height,
                      uint16_t* image)
{
    if (!active || MP_UI_GetPainterWindowOpen() != 0 || !snapshot || snapshot->size <= 0 || image == nullptr)
        return false;
    // Later frames of a video job keep the lattice of frame 0; a job that starts without one grades the
    // first snapshot it meets.
    const bool laterVideoFrame = MP_UI_GetVideoProcessing() != 0 && MP_UI_GetVideoFrameNumber() != 0;
    const bool keep = m_Graded && (m_Graded == snapshot || laterVideoFrame);
    if (!keep && !Grade(snapshot)) return false;
    // Size and layer mode come from m_Graded, since a kept lattice may belong to another snapshot
    // than the one passed in.
    return MP_calcLUTtoImage(width, height, m_Graded->size, m_pWorking, m_Graded->settings.layerMode, image) ==
           MP_SUCCESS;
}
