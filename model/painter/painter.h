#pragma once
// The selective painter's tool: turns presses, moves and releases over the image into brush, pick and
// fill steps on the selected mask, and recomputes its own result image through the engine's effect
// chain, for the whole image or, after a stroke on an active mask, only around what its stamps touched.
//
// Modes: 0 none, 1 add, 2 add clip, 3 subtract, 4 subtract clip, 5 smooth (the paint modes), 6 pick,
// 7 pick mask, 8 fill. One block runs per press: begin on press, steps while the button is held, end on
// release. Block states: 0 none, 1 draw, 2 pick, 3 pick mask, 4 fill.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

#include "gui/base/buffers.h"
#include "model/painter/brush_cursor.h"
#include "model/painter/paint_data.h"

class CSePa_MaskContainer;
class CSePa_ImageContainer;

class CSePa_Painter : public QObject {
    Q_OBJECT
public:
    // The containers and the brush records are the window's and must outlive the painter.
    CSePa_Painter(CSePa_MaskContainer* masks, CSePa_ImageContainer* images, CSePa_PaintParamTable* params,
                  QObject* window = nullptr);
    ~CSePa_Painter() override;

    static bool IsPaintMode(int mode) { return mode >= 1 && mode <= 5; }

    // Each time the window opens: everything reset, the result image a copy of the current image.
    // Throws CSePa_ExceptionMasksNotAvailable before the mask views exist and
    // Helper::CExceptionInvalidImageMetric without a current and series image of one size.
    void Init(int effectTypes);
    // The block prepared for use outside (no images), the pick work buffer and the result freed.
    void Release();

    void SetActive(int mode, int dataId);
    int GetMode() const { return m_iMode; }
    int GetBlockState() const { return m_iBlockState; }
    int GetDataId() const { return m_iDataId; }
    unsigned GetStampCount() const { return m_uStampCount; }

    void BeginDrawBlock();
    void BeginPickBlock();
    void BeginFillBlock();
    void BeginPickMaskBlock();
    // True when the result image changed (pick mask: when the block ended).
    bool EndDrawBlock();
    bool EndPickBlock();
    bool EndFillBlock();
    bool EndPickMaskBlock();

    // One stamp at the brush cursor when it lies the stamp spacing away from the last one; the path from
    // the last stamp to it is filled with stamps a quarter of the brush apart (at least the spacing), so
    // that a quick stroke, whose pointer events lie far apart, paints a line and not a row of dots.
    void PaintAtCursor();
    void Pick(const QPoint& pixel, bool preview);
    void Fill(const QPoint& pixel);
    void PickMask(const QPoint& pixel);
    // The brush under the pointer with its stamp and tinted preview; reset outside the paint modes or the
    // image.
    void UpdateBrushCursor(const QPoint& widgetPoint, const QPoint& pixel);

    // Brush pixels / 4, clamped to 1..5.
    int GetStampSpacing();
    bool IsStampDue(const QPoint& pixel);

    // A valid brush cursor recomputes only its square; the reset record the whole image.
    void CalcResult(const SSePa_BrushCursor& request);
    // The mask pixels that the stamps of the running or last draw block changed.
    const QRect& GetTouchedArea() const { return m_Touched; }
    // The relative size whose engine square around the centre covers the area.
    static float AreaScale(const QRect& area, const QPoint& centre);
    // Fills the block from the containers; internal also hands it the images of this run.
    void PrepareData(bool internal);
    void PrepareStandardData();
    void PrepareCompositeData();
    void PrepareTextureData();

    const SSePa_PaintData* GetPaintData() const { return &m_PaintData; }
    const SSePa_BrushCursor& GetBrushCursor() const { return m_BrushCursor; }
    Helper::CRGB48Buffer& GetResultImage() { return m_ResultImage; }
    // Sub-type index shown at a position of a type's list (by default the position itself).
    void SetSubTypeOrder(std::function<int(int type, int position)> order) { m_SubTypeAt = std::move(order); }

Q_SIGNALS:
    void SigUpdate(quint32 flags);
    void SigRestoreEditFocus();
    void SigPixelPicked(int dataId, quint16 value);
    void SigStopPainting();

private:
    bool HasSelectedMask() const;
    CSePa_PaintParam* SelectedPaintParam();
    void BeginBlock(const char* name, const char* inactiveText, int state);
    bool EndBlockRecalculating(int mode, int state, const char* name);
    // The touched area, in squares along it, when the chain gives there what it gives over the whole
    // image, else the whole image.
    void CalcStrokeArea();
    // The chain over the engine's square around the centre (half side trunc(707 x scale) mask pixels),
    // or the whole image for (-1, -1); with run false the square is only recorded in the block as the
    // area last redrawn.
    void Calculate(const QPoint& centre, float scale, bool run = true);
    CSePa_MaskDescription DescriptionAt(int type, int position) const;
    // One stamp of the engine's current brush stamp at the image pixel, with the mask's view image
    // redrawn around it.
    void StampAt(const QPoint& pixel, int level);

    CSePa_MaskContainer* m_pMasks = nullptr;
    CSePa_ImageContainer* m_pImages = nullptr;
    CSePa_PaintParamTable* m_pParams = nullptr;
    int m_iMode = 0;
    int m_iBlockState = 0;
    bool m_bMaskWasInactive = false;
    unsigned m_uStampCount = 0;
    int m_iEffectTypes = 0;
    int m_iDataId = -1;
    QPoint m_LastStamp{-1, -1};
    // The stroke left the picture since the last stamp: the next one starts a new path.
    bool m_bPathBroken = false;
    QRect m_Touched;
    SSePa_PaintData m_PaintData;
    SSePa_BrushCursor m_BrushCursor;
    Helper::CRGB48Buffer m_ResultImage;
    Helper::CARGB32Buffer m_StampBuffer;
    int m_iPreviewExtent = 0;  // half side of the preview square drawn last
    std::function<int(int, int)> m_SubTypeAt;
};
