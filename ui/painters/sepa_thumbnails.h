#pragma once
// The small pictures of the selective painter: CSePa_Thumbnail is a push button whose icon shows an engine
// texture, a 16-bit RGB image, a checkerboard placeholder or nothing; CSePa_TextureThumbnail is one cell of
// the texture selector's grid with five overlay buttons (open, close, load, save, delete) drawn inside it;
// CSePa_ThumbnailButton is one such overlay button, an object that paints itself onto its cell and takes
// the cell's mouse events instead of being a widget of its own.
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <array>

#include "gui/base/buffers.h"
#include "gui/kit/opacity.h"

class QMouseEvent;
class QPainter;

// What a thumbnail shows. An image is valid when its pointer is set and both sides are positive.
struct SSePa_ThumbnailParam {
    bool bSelected = false;  // draw the selection frame around a texture
    bool bExists = false;    // the texture's file exists (enables the delete button)
    int iTextureIdx = -1;    // engine texture slot, or -1
    Helper::SImageRef Image;
};

class CSePa_Thumbnail : public GUI::COpacityPushButton {
    Q_OBJECT
public:
    // What the icon shows.
    enum EState : int { eUndecided = 0, eNothing = 1, eCheckerboard = 2, eImage = 3, eTexture = 4 };

    // placeholder: show the checkerboard when empty.
    explicit CSePa_Thumbnail(bool placeholder, QWidget* parent = nullptr);
    ~CSePa_Thumbnail() override;

    // Fixes the widget to size (at least 20 x 20), the icon 10 pixels smaller, and renders again; the same
    // size again does nothing.
    void SetThumbnailSize(const QSize& size);
    void SetEmpty();
    // A valid image renders again even when it was shown already; an invalid one empties.
    void SetImage(const SSePa_ThumbnailParam& param);
    // A slot of 0 or more renders again; a negative one empties.
    void SetTexture(const SSePa_ThumbnailParam& param);
    // Renders the wanted state when it differs from the shown one.
    void UpdateIcon();

    const SSePa_ThumbnailParam& Param() const { return m_Param; }
    int ShownState() const { return m_iShownState; }
    // Pictures drawn so far (a thumbnail renders only when what it shows changes).
    int RenderCount() const { return m_iRenders; }

private:
    void RenderPlaceholder();
    void RenderImage();
    void RenderTexture();
    void SetPicture(const QImage& picture);

    SSePa_ThumbnailParam m_Param;
    bool m_bPlaceholder;
    int m_iShownState = eUndecided;
    int m_iWantedState = eUndecided;
    int m_iRenders = 0;
};

// The checkerboard of an empty thumbnail: 0x585858 with squares of 0xA8A8A8 where row plus column is odd,
// squares max(width, height) / 8 pixels but at least 16, the last row and column one pixel wider.
void SePa_FillCheckerboard(QImage& picture);
// 1-pixel rings k = 0.. from (k, k) to (width - 2 - k, height - 2 - k): on a large screen four in the
// selection colour and two in 0x2E2E2E, otherwise two and one.
void SePa_DrawSelectionFrame(uint32_t* picture, int width, int height, uint32_t selectionColor, bool large);

class CSePa_ThumbnailButton : public QObject {
    Q_OBJECT
public:
    enum EState : int { eNormal = 0, eHovered = 1, ePressed = 2 };

    // delayed: the button appears only 500 ms after it was asked to show.
    CSePa_ThumbnailButton(QWidget* owner, bool delayed);

    // Button rectangle s x s at the origin, the icon inside at most about 20 pixels.
    void SetSize(int size);
    void MoveTo(const QPoint& topLeft);
    void SetIcon(const QIcon& icon) { m_Icon = icon; }
    void SetToolTip(const QString& text) { m_strToolTip = text; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

    void Show();
    void Hide();
    // Normal and inside becomes hovered (with the tool tip), hovered and outside normal; a press stays.
    void UpdateHover(const QPoint& point);
    // Takes a press that lies strictly inside a hovered button: true when it was taken.
    bool HandlePress(const QPoint& point);
    void HandleRelease(QMouseEvent* event);
    // Back to normal with the tool tip hidden.
    void Reset();
    void Paint(QPainter& painter) const;

    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsPending() const { return m_ShowTimer.isActive(); }
    int State() const { return m_iState; }
    const QRect& Rect() const { return m_Rect; }
    const QRect& IconRect() const { return m_IconRect; }

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    void SetState(int state);
    void Repaint();

    QWidget* m_pOwner;
    bool m_bDelayed;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    bool m_bToolTipShown = false;
    int m_iMargin = 0;
    QRect m_Rect;
    QRect m_IconRect;
    QIcon m_Icon;
    QString m_strToolTip;
    int m_iState = eNormal;
    QTimer m_ShowTimer;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail {
    Q_OBJECT
public:
    enum EButton : int { eOpen = 0, eClose = 1, eLoad = 2, eSave = 3, eDelete = 4, eButtons = 5 };

    explicit CSePa_TextureThumbnail(bool placeholder, QWidget* parent = nullptr);

    CSePa_ThumbnailButton* Button(int index) const { return m_Buttons[size_t(index)]; }
    // The overlay panel is open while the close button shows or waits to show.
    bool IsPanelOpen() const;
    // Every button hidden at once (the selector's reset).
    void HideButtons();
    void UpdateButtonGeometry();
    // Every button enabled but delete, which needs an existing texture.
    void UpdateButtonStates();

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::array<CSePa_ThumbnailButton*, eButtons> m_Buttons{};
};
