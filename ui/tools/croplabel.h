#pragma once
// The crop window's view: the rendered image with the crop frame over it. The frame is edited with the
// mouse (handles, moving, a double click back to the whole image) and with the window's movement keys;
// every change is announced with SigUpdate (0: only the view, 3: view and controls).
#include <QPointer>
#include <memory>

#include "gui/base/clamped.h"
#include "gui/kit/labels.h"
#include "ui/views/boundedrect.h"

struct SCropData;
class CCropSelection;

class CCropLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // data: the window's description (the label reads and, on a double click, resets it); unit: the
    // window's handle unit e.
    CCropLabel(SCropData* data, int unit, QWidget* parent = nullptr);
    ~CCropLabel() override;

    CCropSelection* Selection() const { return m_pSelection.get(); }
    int Unit() const { return m_iUnit; }
    // 0: single image (the subtitle is previewed), 1: exposure series.
    void SetMode(int mode) { m_iMode = mode; }
    // The image's place as fractions of the view, which is the label inset by 2e on every side.
    void SetImageRect(const Helper::SClampedValue3& relative);
    void ClearImageRect() { m_ImageRect = CBoundedRect(); }
    const CBoundedRect& ImageRect() const { return m_ImageRect; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    // 0..3: one pixel left, right, up, down; 4..7 five pixels; 8..11 ten pixels.
    void OnMoveSelection(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool HasPixmap() const;

    SCropData* m_pData;
    int m_iUnit;
    int m_iMode = 0;
    std::unique_ptr<CCropSelection> m_pSelection;
    CBoundedRect m_ImageRect;
};
