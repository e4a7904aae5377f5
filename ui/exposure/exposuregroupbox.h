#pragma once
// The exposure dock's group box: one exposure of the series with its picture and weight-map thumbnails,
// a master marker, a delete button and the global-weight and exposure-value sliders. It changes nothing
// itself: every user action leaves as a signal carrying the exposure, which the main window handles. The
// last active exposure can be neither deactivated nor deleted.
#include <QGroupBox>

class CExposure;
class QCheckBox;
class QLabel;
class HDRExposureLabel;
class HDRSlider;

namespace GUI {
class CPushButton;
}

class HDRExposureGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget* parent = nullptr);

    // Shows exposure (null: the empty, hidden state); with thumbnailsOnly only the two pictures change.
    void setExposure(CExposure* exposure, bool thumbnailsOnly);
    CExposure* exposure() const { return m_pExposure; }
    void setLabelHighlights(bool picture, bool weightMap);
    // The position of this box in its dock (the swap commands move its exposure by one).
    void setIndex(int index) { m_iIndex = index; }
    bool pictureSelected() const { return m_bPictureSelected; }
    void clearPictureSelected() { m_bPictureSelected = false; }

    QLabel* masterMarker() const { return m_pMasterLabel; }
    GUI::CPushButton* deleteButton() const { return m_pDeleteButton; }
    HDRExposureLabel* pictureLabel() const { return m_pPictureLabel; }
    HDRExposureLabel* weightMapLabel() const { return m_pWeightLabel; }
    HDRSlider* weightSlider() const { return m_pWeightSlider; }
    HDRSlider* exposureValueSlider() const { return m_pEVSlider; }

signals:
    void activateExposure(CExposure* exposure, bool active);
    void syntheticExposure(CExposure* exposure);
    void deleteExposure(CExposure* exposure);
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* exposure, float weight);
    void synExposureValueChanged(CExposure* exposure, float value);

public slots:
    void activateClicked(bool checked);
    void setMasterClicked() {}
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setThumbnails(CExposure* exposure);
    void enableControls(bool on);
    void swapWith(int other);

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheck = nullptr;
    GUI::CPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pPictureLabel = nullptr;
    HDRExposureLabel* m_pWeightLabel = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pEVSlider = nullptr;
    QWidget* m_pSpacer = nullptr;
    bool m_bPictureSelected = false;
    bool m_bStyled = false;
    int m_iIndex = 0;
};
