#pragma once
// The exposure strip of the RAW adjust window: one adjusted thumbnail per usable exposure of the series
// (dark, flat and synthetic frames get none), each calculated only while it is visible, one at a time, in
// one scratch buffer all thumbnails share. Clicking a thumbnail selects the exposure the preview shows;
// the master is selected after a rebuild. The strip hides itself for a single usable exposure.
#include <QGroupBox>
#include <QList>
#include <QScrollArea>

#include "ui/tools/rawadjust/rawcalcthread.h"

class QLabel;
class QSignalMapper;
class QVBoxLayout;
class CRawModuleExposure;

class CRawModuleExposureLabel : public CRawModuleLabel {
    Q_OBJECT
public:
    CRawModuleExposureLabel(CRawModuleExposure* owner, IRawModuleBusyLock* lock);
    Helper::CGrowingBuffer<uint16_t>& GetScratchBuffer() override;
    // Requests a calculation when recalculate is set; starts the pending one while visible.
    void Update(bool recalculate, const SRawModuleData& data);
    void Clear();
    // The thumbnail's fixed size by screen-class widening W: W + 160 by (3 W + 480) / 4.
    static QSize ThumbnailSize(int widening);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CRawModuleExposure* m_pOwner;
};

class CRawModuleExposure : public QGroupBox {
    Q_OBJECT
public:
    CRawModuleExposure(QWidget* parent, IRawModuleBusyLock* lock);
    void Clear();
    void UpdateTitle();

    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected);
    bool IsMaster() const { return m_bMaster; }
    void SetMaster(bool master) { m_bMaster = master; }
    int ExposureIndex() const { return m_iExposureIndex; }
    void SetExposureIndex(int index) { m_iExposureIndex = index; }
    CRawModuleExposureLabel* Thumbnail() const { return m_pThumbnail; }
    QLabel* MasterLabel() const { return m_pMasterLabel; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_bSelected = false;
    bool m_bMaster = false;
    int m_iExposureIndex = -1;
    CRawModuleExposureLabel* m_pThumbnail;
    QLabel* m_pMasterLabel;
};

class CRawModuleExposureSeries : public QScrollArea {
    Q_OBJECT
public:
    CRawModuleExposureSeries(QWidget* parent, IRawModuleBusyLock* lock);
    ~CRawModuleExposureSeries() override;

    void Rebuild();
    void Clear();
    // The selected entry's list position, -1 when none.
    int GetSelectedPosition() const;
    // The exposure index of the selected entry, -1 when none.
    int SelectedExposure() const;
    void UpdateThumbnails(bool recalculate, const SRawModuleData& data);
    const QList<CRawModuleExposure*>& Entries() const { return m_Entries; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnExposureClicked(int position);
    void OnSliderValueChanged(int value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    IRawModuleBusyLock* m_pLock;
    QVBoxLayout* m_pLayout;
    QSignalMapper* m_pMapper;
    QList<CRawModuleExposure*> m_Entries;
};
