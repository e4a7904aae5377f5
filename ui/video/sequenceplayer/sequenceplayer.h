#pragma once
// The sequence player: a modal dialog that plays the images of the loaded exposure series as an
// animation, cross-fading from one image to the next, forwards, backwards or back and forth at an
// adjustable speed, optionally showing each image's weight and correction planes over the picture, with a
// strip of the whole series whose position line the user can drag. It only reads the series. A 10 ms
// tick moves the position; frames are rendered at most every 50 ms. GUI thread only.
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/base/buffers.h"
#include "gui/kit/frames.h"
#include "gui/kit/labels.h"
#include "gui/kit/messages.h"

class QButtonGroup;
class QPushButton;
class QTimer;
class HDRSlider;
class CSequencePlayer;
namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

// Playback parameters.
struct SSePlParam {
    enum EPlayMode : int { ePINGPONG = 0, eFORWARD = 1, eBACKWARD = 2 };

    EPlayMode m_eMode = ePINGPONG;
    bool m_bBlend = true;
    float m_fSpeed = 0.0f;        // images per second
    float m_fDirection = 1.0f;    // +1 forwards, -1 backwards
    float m_fPosRel = 0.0f;       // position over the series, 0..1
    float m_fWeight = 0.75f;      // strength of the planes in the shown frame
    float m_fSpeedMin = 0.2f;
    float m_fSpeedMax = 500.0f;
    float m_fSpeedDefault = 0.0f;

    void Reset() { *this = SSePlParam(); }
    // Speeds for a series of n images: one pass takes 2.5 s at the default speed.
    void InitForCount(int n);
    float SpeedRel(float speed) const;
    bool IsDefault() const;
};

// The two images around the position and the share of the second.
struct SSePlFramePair {
    int m_iFirst = 0;
    int m_iSecond = 0;
    float m_fTransition = 0.0f;
    float m_fPosScale = 0.0f;   // 0.001 / image count: position per image per millisecond
    unsigned m_uSteps = 0;      // 255 steps between neighbours: 255 n - 254

    void Reset() { *this = SSePlFramePair(); }
    bool IsValid(int count) const { return m_iFirst < m_iSecond && m_iSecond < count; }
    void SetPosRel(float position, int count);
};

// What the player shows: the images (16-bit RGB), their weight planes and signed correction planes, all
// of one size, and their file names. The default reads the main window's series.
struct SSequenceSource {
    QSize size;
    std::vector<const uint16_t*> images;
    std::vector<const uint16_t*> weights;
    std::vector<const int16_t*> corrections;
    QStringList names;
    int Count() const { return int(images.size()); }
};

class CSequenceImageLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CSequenceImageLabel(CSequencePlayer* player);
    void UpdateImage();

    CSequencePlayer* m_pPlayer;
    QRectF m_ImageRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    bool m_bShowFileName = false;

public slots:
    void OnShowFileName(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintFileName(QPainter& painter);
};

class CSequenceTimelineLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CSequenceTimelineLabel(CSequencePlayer* player);
    void UpdateImage();
    // The position line's x; -1 for an empty rectangle.
    int MarkerX() const;

    CSequencePlayer* m_pPlayer;
    QRectF m_ImageRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    bool m_bDirty = false;
    bool m_bDragging = false;

signals:
    void SigShowFileName(bool show);
    void SigSequencePosRel(float position);

public slots:
    void OnUpdateTimeline();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void EmitPosition(double x);
};

class CSePlTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer* player);

    CSequencePlayer* m_pPlayer;
    GUI::CPushButton* m_pBlendButton;
    GUI::CSlider* m_pWeightSlider;

signals:
    void SigUpdate(bool controls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool on);
    void OnWeightBlendUpdated();
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer* player);

    CSequencePlayer* m_pPlayer;
    GUI::CPushButton* m_pDefaultButton;
    QPushButton* m_pCloseButton;
};

class CSequencePlayer : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);

    void Reset();
    void Prepare();
    void UpdateControls();
    // Where the images come from; by default the series of the main window that holds the player.
    using SourceProvider = std::function<SSequenceSource()>;
    void SetSourceProvider(SourceProvider provider) { m_SourceProvider = std::move(provider); }
    const SSequenceSource& Source() const { return m_Source; }

    int m_iWindowWidth;
    int m_iWindowHeight;
    bool m_bPlaying = false;
    double m_fTimeStamp = 0.0;
    float m_fRenderWait = 0.0f;
    SSePlParam m_Param;
    SSePlFramePair m_FramePair;
    QTimer* m_pTimer;
    CSequenceImageLabel* m_pImageLabel;
    CSequenceTimelineLabel* m_pTimelineLabel;
    QButtonGroup* m_pModeGroup;
    GUI::CPushButton* m_pPlayButton;
    GUI::CPushButton* m_pModeButtons[3];
    HDRSlider* m_pSpeedSlider;
    CSePlTopControls* m_pTopControls;
    CSePlBottomControls* m_pBottomControls;

public slots:
    void OnUpdate(bool controls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int mode);
    void OnSpeedUpdated();
    void OnSequencePosRel(float position);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RefreshAll();
    SSequenceSource SeriesSource() const;

    SourceProvider m_SourceProvider;
    SSequenceSource m_Source;
};
