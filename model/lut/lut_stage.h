#pragma once
// The LUT stage at the end of a render: grades the snapshot's base lattice by its settings into a working
// lattice that the render owns, and maps every pixel of the 16-bit RGB image through it (trilinear
// lookup, then the layer method when one is set).
//
// The working lattice is kept between renders and graded again only when the render hands in another
// snapshot. In a video job it is graded for frame 0 and kept for every later frame, together with its
// layer method, so a setting changed during the job reaches no later frame of it. Each render object has
// its own stage, so renders on different threads never share a working lattice.
#include <cstdint>
#include <memory>

#include "model/lut/lut_settings.h"

class CLUTStage {
public:
    CLUTStage() = default;
    ~CLUTStage();
    // A copy starts without a working lattice of its own.
    CLUTStage(const CLUTStage&) {}
    CLUTStage& operator=(const CLUTStage&) { return *this; }

    // Applies the LUT when one is given and active and neither the selective painter's nor the colour
    // module's window is open; the image stays untouched otherwise. True when the image was mapped.
    bool Apply(const std::shared_ptr<const lut::SLUTSnapshot>& snapshot, bool active, int width, int height,
               uint16_t* image);

    // How often the working lattice was graded (for the tests of its reuse).
    int gradings() const { return m_iGradings; }

private:
    bool Grade(const std::shared_ptr<const lut::SLUTSnapshot>& snapshot);

    std::shared_ptr<const lut::SLUTSnapshot> m_Graded;  // the snapshot the working lattice was made from
    float* m_pWorking = nullptr;
    int m_iCapacity = 0;  // lattice size the working block has room for
    int m_iGradings = 0;
};
