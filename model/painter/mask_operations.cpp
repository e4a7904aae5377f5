// Whole-mask edits of the selected mask: erode, dilate and gamma, invert, clear, smoothing, copy and paste
// in four combinations, gradients, and image files in and out through the host. Each checks the
// selection first and changes nothing when it holds no data.
#include <algorithm>
#include <cstring>

#include "engine/ops/masks/grey16.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter_host.h"

namespace mask_operations {


// Gradients are numbered from 1, so 1 to 88 are accepted while 0 and 89 are refused.
constexpr int kGradients = 88;

}  // namespace mask_operations

// Turns a host result code into the text that ConcludeHostWrite traces; success is decided there
// from the number, not from this name.
QString CSePa_MaskContainer::ResultName(int code)
{
    switch (code) {
    case 0: return QStringLiteral("MP_SUCCESS");
    case -1: return QStringLiteral("MP_OUTOFMEMORY");
    case -2: return QStringLiteral("MP_ZEROPOINTER");
    case -7: return QStringLiteral("MP_NORESOLUTION");
    case -8: return QStringLiteral("MP_NOPATH");
    default: return QStringLiteral("___UNKNOWN___");
    }
}

// Runs one filter in place on the samples: 0 erodes, 1 dilates, 2 applies gamma. The picture is
// refreshed only when the filter returns 0. No undo snapshot is taken here, so SaveUndoState has
// to run before this call if the edit is to be undoable.
bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, int strength)
{
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr) return false;
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strength: %2")
                               .arg(operation)
                               .arg(strength));
    const int w = mask->GetSize().width(), h = mask->GetSize().height();
    int code = 0;
    switch (operation) {
    case 0: code = MP_MT_CalcSPGrey16Erode(strength, w, h, mask->GetData()); break;
    case 1: code = MP_MT_CalcSPGrey16Dilate(strength, w, h, mask->GetData()); break;
    case 2: {
        // Strength carries gamma in thousandths: 1500 becomes 1.5, and 1000 becomes 1.0, which is
        // neutral.
        const float gamma = float(strength) / 1000.0f;
        SePa_Trace(
            QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   fGamma: %2").arg(2).arg(double(gamma)));
        code = MP_MT_CalcSPGrey16Gamma(gamma, w, h, mask->GetData());
        break;
    }
    // An unknown operation leaves before the refresh, with the samples untouched.
    default: return false;
    }
    if (code != 0) return false;
    UpdateSelectedMask();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr) return false;
    // Inverting an empty mask fills it completely, so it now counts as content and tSave will
    // write its buffer file. bActive stays as it was.
    mask->GetParam()->bOccupied = true;
    unsigned short* data = mask->GetData();
    const std::uint64_t n = mask->SampleCount();
    // Maps 0 to 65535 and 1000 to 64535; a second inversion restores the first values exactly.
    for (std::uint64_t i = 0; i < n; ++i) data[i] = static_cast<unsigned short>(65535u - data[i]);
    UpdateSelectedMask();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr) return false;
    // With the flag off, tSave writes no buffer file for this mask and tLoad will not look for
    // one.
    mask->GetParam()->bOccupied = false;
    std::memset(mask->GetData(), 0, size_t(mask->ByteCount()));  // GetData settles a pending first-use clear
    UpdateSelectedMask();
    return true;
}

bool CSePa_MaskContainer::SmoothSelectedMask(int level)
{
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr) return false;
    // The blur works in place and leaves both flags alone; a nonzero result skips the refresh.
    if (MP_MT_CalcSPGrey16Blur(level, mask->GetSize().width(), mask->GetSize().height(), mask->GetData()) != 0)
        return false;
    UpdateSelectedMask();
    return true;
}

void CSePa_MaskContainer::CopySelectedMask()
{
    if (!m_bViewReady || !m_Selected.IsValid()) return;
    // m_Copied names the mask the clipboard samples came from, so it changes only after the copy
    // succeeded. A geometry change resets it in tPerformTaskOnMasks.
    if (CopyData(*m_pClipboard, *GetMaskBuffer(m_Selected))) m_Copied = m_Selected;
}

int CSePa_MaskContainer::TranslateCopyMode(int copyMode)
{
    // Modes 1 to 3 pass through; anything else, such as -1 or 7, falls back to mode 0.
    const int mode = copyMode >= 1 && copyMode <= 3 ? copyMode : 0;
    SePa_Trace(
        QStringLiteral("CSePa_MaskContainer::TranslateCopyMode() -> Enum: %1   Int: %2").arg(copyMode).arg(mode));
    return mode;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int copyMode)
{
    // The paste call gets a single width and height for both buffers, so a clipboard of another
    // size must be refused here, or the samples would be read with the wrong row length.
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr || !CanPaste() || !m_pClipboard->HasData() || m_pClipboard->GetSize() != mask->GetSize())
        return false;
    const int mode = TranslateCopyMode(copyMode);
    if (MP_MT_CalcSPGrey16PasteBoolean(mode, mask->GetSize().width(), mask->GetSize().height(),
                                       m_pClipboard->GetData(), mask->GetData()) != 0)
        return false;
    // Both flags are set before the refresh, because UpdateSelectedMaskImage blanks the view of an
    // inactive mask instead of drawing it.
    mask->GetParam()->bOccupied = true;
    mask->GetParam()->bActive = true;
    UpdateSelectedMask();
    return true;
}

bool CSePa_MaskContainer::AddGradientToSelectedMask(int gradient)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::AddGradientToSelectedMask() -> Gradient: %1").arg(gradient));
    // Tested before the mask is fetched, so a bad number costs nothing but the trace line.
    if (gradient < 1 || gradient > mask_operations::kGradients) return false;
    CSePa_MaskBuffer* mask = GetMaskBuffer(m_Selected);
    if (!mask->HasData()) return false;
    PainterHost().addGradientToMask(gradient, mask->GetData(), mask->GetSize().width(), mask->GetSize().height(), 1);
    mask->GetParam()->bOccupied = true;
    mask->GetParam()->bActive = true;
    UpdateSelectedMask();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask(const QString& folder)
{
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr) return false;
    const QString path = PainterHost().getOpenImageFileNameInFolder(folder, true);
    // Without a chosen path the call ends before the samples or the flags are touched.
    if (path.isEmpty()) return false;
    const int w = mask->GetSize().width(), h = mask->GetSize().height();
    // A file that could not be read leaves the mask as it was: no flag may claim content.
    return ConcludeHostWrite("LoadToSelectedMask", mask, PainterHost().loadImageToGreyBuffer(path, w, h, mask->GetData()));
}

// Hands the samples to the host at mask resolution. Flags and view stay unchanged, so an
// unoccupied mask can be exported as well.
void CSePa_MaskContainer::SaveSelectedMask()
{
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr) return;
    const int w = mask->GetSize().width(), h = mask->GetSize().height();
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2").arg(w).arg(h));
    PainterHost().saveMask(w, h, mask->GetData());
}

// ---- Masks from outside sources

bool CSePa_MaskContainer::GenerateIntoSelectedMask(const char* name,
                                                   int (IPainterHost::*generator)(int, int, unsigned short*))
{
    // Common route for the masks the host computes: the generator is a host member function that
    // writes w * h samples straight into the mask, and name serves only the trace line.
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr) return false;
    const int w = mask->GetSize().width(), h = mask->GetSize().height();
    // A generated mask is shown at once, also on a mask that was switched off.
    return ConcludeHostWrite(name, mask, (PainterHost().*generator)(w, h, mask->GetData()));
}

// Shared ending for LoadToSelectedMask and the generators, called after the host has written. Code
// 0 marks the mask occupied and active and then redraws it; any other code, for example -8, traced
// as MP_NOPATH, leaves flags and picture alone.
bool CSePa_MaskContainer::ConcludeHostWrite(const char* name, CSePa_MaskBuffer* mask, int code)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::%1() -> Resolution: %2/%3    Result: %4")
                   .arg(QLatin1String(name))
                   .arg(mask->GetSize().width())
                   .arg(mask->GetSize().height())
                   .arg(ResultName(code)));
    if (code != 0) return false;
    mask->GetParam()->bOccupied = true;
    mask->GetParam()->bActive = true;
    UpdateSelectedMask();
    return true;
}

// The three methods from here on differ only in the host function they pass and in the name shown
// in the trace.
bool CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask()
{
    return GenerateIntoSelectedMask("CreateAIMaskSkyToSelectedMask", &IPainterHost::createAISkyMask);
}

bool CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask()
{
    return GenerateIntoSelectedMask("CreateAIMaskDepthmapToSelectedMask", &IPainterHost::createAIDepthMask);
}

bool CSePa_MaskContainer::CopyDepthmapToSelectedMask()
{
    return GenerateIntoSelectedMask("CopyDepthmapToSelectedMask", &IPainterHost::copyFocusDepthMap);
}
