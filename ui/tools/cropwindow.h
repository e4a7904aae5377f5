#pragma once
// The crop window: a modal dialog over the image the main window currently shows, rendered into its own
// view with the area outside the frame dimmed. The user sets the frame with handles and keys, an aspect
// from a list of 72 or a typed ratio, help lines and, for a single image, a subtitle. The window keeps
// its description between showings: a cancelled run still remembers the frame for the next one. Mode 0
// is a single image (subtitle row, "Speichern"), mode 1 the exposure series ("Übernehmen").
#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>

#include "gui/base/buffers.h"
#include "gui/kit/messages.h"
#include "model/loading/crop_compose.h"
#include "model/project.h"

class CCropLabel;
class CCropSelection;
class CCropTopControls;
class CCropSubtitleControls;
class CCropBottomControls;
class IShortcutSource;
class QLabel;
class QPainter;

class CCropWindow : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    struct SResult {
        bool bCancelled = true;
        SCropData data;
    };

    // The image shown (interleaved 16-bit RGB) and its size; null when there is none.
    using ImageSource = std::function<const uint16_t*(int& width, int& height)>;
    // The full size of the series image, for the pixel size in the status line.
    using SizeSource = std::function<QSize()>;

    explicit CCropWindow(QWidget* parent);
    ~CCropWindow() override;

    // Runs the dialog. Accepted: not cancelled, with the description (subtitle only in mode 0); otherwise
    // cancelled with a reset description.
    SResult Show(int mode);
    // The main window's form: true when cancelled; *crop is filled when accepted.
    bool Show(int mode, SCropData* crop);
    // resetData: the description, frame, subtitle and help lines back to their start; unless creation,
    // the image's proportions and size are read anew and the aspect list is built.
    void Reset(bool resetData, bool creation);
    void SetAspect(int entry);
    void SetAspect(float a, float b);
    void Update(quint32 flags);
    void UpdateStatus();
    // A copy of the description; the subtitle fields only in single-image mode.
    SCropData GetData() const;
    // The image writer's subtitle: over the whole device, without box.
    static void DrawSubtitle(QPainter* painter, const SCropData& crop);
    // The "CropWindow" group's moveLeft, moveRight, moveUp, moveDown, plain, with Shift and with Ctrl.
    void setupShortcuts(IShortcutSource* shortcuts);

    void SaveProject(QSettings*, const QString&) override {}
    void LoadProject(QSettings*, const QString&) override {}

    // Where the picture comes from; by default the main window's current image and series size.
    void SetImageSource(ImageSource source) { m_ImageSource = std::move(source); }
    void SetSizeSource(SizeSource source) { m_SizeSource = std::move(source); }

    // The status line for a crop of width x height pixels, with the megapixels to 2 decimals (3 or 4
    // while that rounds to 0).
    static QString StatusText(int width, int height);
    // The handle unit for a desktop width: max(3, round(width / 1440 x 3)).
    static int UnitFor(int screenWidth);

    int Mode() const { return m_iMode; }
    int Unit() const { return m_iUnit; }
    SCropData& Data() { return m_Data; }
    CCropLabel* Label() const { return m_pCropLabel; }
    CCropSelection* Selection() const;
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    CCropTopControls* TopControls() const { return m_pTopControls; }
    CCropSubtitleControls* SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls* BottomControls() const { return m_pBottomControls; }

public slots:
    void OnUpdate(quint32 flags);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const uint16_t* CurrentImage(int& width, int& height) const;
    void UpdateTitle();
    void UpdateSeparatorStyle();

    QWidget* m_pParent;
    int m_iWindowWidth;
    int m_iWindowHeight;
    int m_iUnit;
    int m_iMode = 0;
    SCropData m_Data;
    Helper::CGrowingBuffer<unsigned int> m_ViewBuffer;
    CCropLabel* m_pCropLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    CCropTopControls* m_pTopControls = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    QWidget* m_pSeparator = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;
    ImageSource m_ImageSource;
    SizeSource m_SizeSource;
};
