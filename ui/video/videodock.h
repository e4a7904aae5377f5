#pragma once
// The video dock: the user describes a video job here (the clip and the part of it to process, the
// destination's frame rate, mirroring, codec, quality, artefact reduction and the audio and metadata
// copies) and watches it: the clip's resolution and length, a thumbnail timeline with position marker and
// range handles, a row of position and range buttons, the frame at the position in the main view, and
// buttons that play the source and the last result in the desktop's player. The dock renders nothing
// itself; its save button asks the main window to render and save the video. Both descriptions and the
// timeline state travel with the project. GUI thread only.
#include <QDockWidget>
#include <QSize>
#include <QString>
#include <functional>

#include "model/project.h"
#include "ui/video/job/moviehandling.h"

class QBoxLayout;
class QLabel;
class CTimelineLabel;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
}  // namespace GUI

class CVideoDockWidget : public QDockWidget, public IProject {
    Q_OBJECT
public:
    CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoDockWidget() override;

    CMovieHandling* movieHandling() const { return m_pMovieHandling; }

    // Back to the state without a video; withPersistent also resets codec, quality, artefact level and
    // the copy flags. Does not refresh the controls.
    void Reset(bool withPersistent);
    // Brings every control, label, the title and the timeline in line with the descriptions.
    void Update();
    // Extracts the source frame at the timeline position and hands it to the main view.
    void UpdateMainImage();
    void UpdateRangeLabels();
    // Queues UpdateMainImage and Update for when the current event is over, once however often it is
    // asked before then. A show asks for it: the frame extraction waits for its tool with events running,
    // which inside a show would let objects be deleted (a finished geometry animation of the dock, say)
    // that the show's walk over the children still holds.
    void RefreshAfterShow();
    // Sets the save button up again after the main window's file dialog was cancelled.
    void ReleaseSaveButton();
    // The frame number of the timeline position (also handed to the engine); -1 when the duration or the
    // rate of the source is unknown.
    int GetFrameNr(CMovieHandling::SSrcDesc source);

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    // The source rate rounded to whole frames per second as the dock keeps it: 0 above 300 frames per
    // second, -1 for an unreadable rate.
    static int StoredFrameRate(float fps);

    // Puts the destination choices beside the clip's controls or, where the row would be wider than a
    // main window on a screen of this width, below them; the least width stays within the screen.
    void FitToScreenWidth(int width);
    bool SettingsInTwoRows() const;
    static constexpr int kWindowMargin = 12;

    // Where an extracted frame goes: (file, mirror, flip, artefact level). By default the main window
    // that holds the dock loads it as the master image.
    using FrameSink = std::function<void(const QString& path, bool mirror, bool flip, int artefactLevel)>;
    void SetFrameSink(FrameSink sink) { m_FrameSink = std::move(sink); }

    QString m_strTitle;
    QSize m_SrcResolution{-2, -2};
    bool m_bGPUInfoShown = false;
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;
    CMovieHandling* m_pMovieHandling;

    GUI::CComboBox* m_pCodecComboBox = nullptr;
    GUI::CComboBox* m_pQualityComboBox = nullptr;
    GUI::CComboBox* m_pArtefactComboBox = nullptr;
    GUI::CPushButton* m_pFlipXButton = nullptr;
    GUI::CPushButton* m_pFlipYButton = nullptr;
    GUI::CPushButton* m_pResetFPSButton = nullptr;
    GUI::CDoubleSpinBox* m_pFPSSpinBox = nullptr;
    GUI::CPushButton* m_pResetDstButton = nullptr;
    GUI::CPushButton* m_pCopyMetadataButton = nullptr;
    GUI::CPushButton* m_pCopyAudioButton = nullptr;
    GUI::CPushButton* m_pSrcPlayButton = nullptr;
    GUI::CPushButton* m_pDstPlayButton = nullptr;
    GUI::CPushButton* m_pExpandTimelineButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pPosStartButton = nullptr;
    GUI::CPushButton* m_pPosLeftButton = nullptr;
    GUI::CPushButton* m_pPosStepLeftButton = nullptr;
    GUI::CPushButton* m_pPosStepRightButton = nullptr;
    GUI::CPushButton* m_pPosRightButton = nullptr;
    GUI::CPushButton* m_pPosEndButton = nullptr;
    GUI::CPushButton* m_pRangeMinStartButton = nullptr;
    GUI::CPushButton* m_pRangeMinLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMinStepLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMinStepRightButton = nullptr;
    GUI::CPushButton* m_pRangeMinRightButton = nullptr;
    GUI::CPushButton* m_pRangeMaxLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMaxStepLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMaxStepRightButton = nullptr;
    GUI::CPushButton* m_pRangeMaxRightButton = nullptr;
    GUI::CPushButton* m_pRangeMaxEndButton = nullptr;
    QLabel* m_pRangeStartLabel = nullptr;
    QLabel* m_pRangeEndLabel = nullptr;
    QLabel* m_pResolutionLabel = nullptr;
    QLabel* m_pLengthLabel = nullptr;
    CTimelineLabel* m_pTimeline = nullptr;
    int m_iSrcDuration = 0;
    int m_iSrcFrameRate = 0;

signals:
    void SigSave();

public slots:
    void OnCodecSelected(int index);
    void OnQualitySelected(int index);
    void OnArtefactSelected(int index);
    void OnFlipX(bool on);
    void OnFlipY(bool on);
    void OnFPS(double fps);
    void OnResetDstFPS();
    void OnCopyMetadata(bool on);
    void OnCopyAudio(bool on);
    void OnSrcPlay();
    void OnDstPlay();
    void OnExpandTimeline();
    void OnSave();
    void OnPosStart();
    void OnPosLeft();
    void OnPosStepLeft();
    void OnPosStepRight();
    void OnPosRight();
    void OnPosEnd();
    void OnResetDstSettings();
    void OnRangeMinStart();
    void OnRangeMinLeft();
    void OnRangeMinStepLeft();
    void OnRangeMinStepRight();
    void OnRangeMinRight();
    void OnRangeMaxLeft();
    void OnRangeMaxStepLeft();
    void OnRangeMaxStepRight();
    void OnRangeMaxRight();
    void OnRangeMaxEnd();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitializeSettingsRow(QBoxLayout* column);
    QBoxLayout* m_pSettingsRow = nullptr;
    void InitializeNavigationRow(QBoxLayout* column);
    void InitializeRangeMinButtons(QBoxLayout* row);
    void InitializeRangeMaxButtons(QBoxLayout* row);
    GUI::CPushButton* NavigationButton(QBoxLayout* row, int width, const char* icon, const char* tooltip,
                                       void (CVideoDockWidget::*slot)());
    // After a change of the destination: its path is forgotten (the play-result button stays off until
    // the next render), the main image follows when the change alters the picture, the dock refreshes.
    void DestinationChanged(bool picture);
    // Duration in seconds (0 when unknown) and the frame rate the steps use.
    float DurationS() const;
    float StepFrameRate() const;
    // One position step of the given seconds; the main image always follows.
    void StepPosition(float seconds);
    void StepRangeMin(float seconds);
    void StepRangeMax(float seconds);
    void LoadFrame(const QString& path);

    FrameSink m_FrameSink;
    bool m_bRefreshQueued = false;
};
