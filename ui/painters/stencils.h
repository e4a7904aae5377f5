#pragma once
// Correction stencils: a destination circle (the defect) and a source circle of the same radius from
// which the patch is copied. Positions are fractions of the image width and height, the radius a
// fraction of the shorter side. The pool holds a fixed 500 slots; the stencils in use always occupy
// slots 0..n-1, largest radius first after a new stencil or a finished resize. The pool is written to and
// read from ".sec" files (ini format). QtCore only.
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QSettings;

struct SStencilData {
    bool bFindBestMatch = true;
    float fRadiusRel = 0.025f;
    float fOpacity = 1.0f;
    QPointF fPntDstPosRel{0.5, 0.5};
    QPointF fPntSrcPosRel{0.5, 0.5};

    static constexpr float kMinRadius = 0.009f;
    static constexpr float kMaxRadius = 0.05f;

    void Save(QSettings& settings) const;
    // Each key read with the present value as default; a value that is not a finite number keeps it.
    void Load(QSettings& settings);

    // Slider fraction of a radius and back: 0.009 + 0.041 x fraction.
    static float RadiusFromFraction(float fraction);
    static float FractionFromRadius(float radius);
};

struct CStencilHandle {
    enum EKind : int { eDESTINATION = 1, eSOURCE = 2 };
    int iKind = eDESTINATION;
    bool bHovered = false;
    bool bSelected = false;
    QPointF grabOffset;

    void Reset();
};

struct CStencil {
    bool m_bInUse = false;
    SStencilData data;
    CStencilHandle dst{CStencilHandle::eDESTINATION};
    CStencilHandle src{CStencilHandle::eSOURCE};

    void Reset();
    // 0 when not in use or nothing hovered; the source (2) wins when both are.
    int HoveredHandleKind() const;
    bool IsSelected() const { return m_bInUse && (dst.bSelected || src.bSelected); }
    bool IsHovered() const { return m_bInUse && (dst.bHovered || src.bHovered); }
    // Keeps a stencil in use inside an image of width x height pixels (each taken as at least 1): the
    // radius in 0.009..0.05, the destination centre on the image, the source circle whole inside it.
    void Clamp(int width, int height);
    void MoveByPixels(int dx, int dy, int width, int height);
    void Save(int slot, QSettings& settings) const;
};

// The form in which the stencils reach the engine: slot k at index k.
struct SStencilArrays {
    static constexpr int kSize = 500;
    uint32_t count = 0;
    float dstX[kSize];
    float dstY[kSize];
    float srcX[kSize];
    float srcY[kSize];
    float radius[kSize];
};

class CStencilPool {
public:
    static constexpr int eMAX_STENCILS = 500;

    CStencilPool();

    CStencil& operator[](int slot) { return m_Slots[size_t(slot)]; }
    const CStencil& operator[](int slot) const { return m_Slots[size_t(slot)]; }

    void ResetStencils();
    int CountInUse() const;
    int FirstSelected() const;
    int FirstHovered() const;
    // The record of an in-use slot; the default record for any other slot.
    SStencilData StencilData(int slot) const;
    void ClearSelection();
    void ClearHover();

    // Places a stencil from the template at the relative position in slot n, runs placed(n) (the search
    // and re-matching), orders by radius and returns the slot the new stencil ends in; n (500 or more)
    // when the pool is full.
    int NewStencil(const SStencilData& templ, const QPointF& position, const std::function<void(int)>& placed = {});
    // Largest radius first; returns where the stencil of slot `follow` ended (-1 when none followed).
    int SortByRadius(int follow = -1);
    void SelectOther(int start, bool forward);
    void SelectDestination(int slot);
    // Removes the selected stencil, shifting the later ones down; the selection passes to the stencil
    // before it (the last one when it was the first). False when nothing was selected.
    bool DeleteSelected();
    // Moves the selected destination; false when nothing is selected or the size is not positive.
    bool MoveSelected(int dx, int dy, int width, int height);
    void ClampAll(int width, int height);
    const SStencilArrays& BuildArrays();
    const SStencilArrays& Arrays() const { return m_Arrays; }

    enum EFileResult { eFILE_OK, eFILE_IGNORED, eFILE_UNREADABLE };
    // Writes a new file with every stencil in use; eFILE_UNREADABLE when it could not be written.
    EFileResult Export(const QString& path) const;
    // Reads a file: another major version or a count outside 1..500 changes nothing (eFILE_IGNORED); a
    // file that is missing, empty or not ini changes nothing either (eFILE_UNREADABLE). Otherwise the pool
    // is reset and the stencils in use are taken in slot order, numbers of 500 and more ignored, gaps
    // closed.
    EFileResult Import(const QString& path);

    // Step of a move index 0..11 (1, 5, 10 pixels left, right, up, down); (0, 0) for any other.
    static void MoveStep(int index, int& dx, int& dy);

private:
    std::array<CStencil, eMAX_STENCILS> m_Slots;
    SStencilData m_Default;
    SStencilArrays m_Arrays;
};
