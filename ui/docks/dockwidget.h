#pragma once
// The common base of the program's side docks and the information dock.
//
// HDRDockWidget docks left or right only, is movable and floatable (never closable by itself) and has a
// fixed width of 282 pixels plus 250, 150 or 80 for a large, medium or small desktop (the desktop size
// the engine was started with). Its content sits in a vertical scroll area; derived docks add their
// controls to ContentLayout(). Every dock can describe itself: setActive(true) decorates the title and
// shows the dock's help text in the program's information dock.
//
// HDRInfoDockWidget holds one read-only rich-text browser. The main window makes two: the information
// dock proper, which shows the active dock's help text, and the start-page dock, which shows the start
// page in page mode.
#include <QDockWidget>
#include <QString>

class QScrollArea;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

class HDRDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    // The dock's help text for the information dock; empty when it has none.
    virtual void getDescription(QString& out) = 0;
    // true: title ">> title <<" and the description into the information dock (cleared when the
    // description is empty); false: the plain title again.
    void setActive(bool active);

    // 282 plus the extra width of the desktop's screen class.
    static int FixedWidthFor(int desktopWidth, int desktopHeight);

    QWidget* ContentWidget() const { return m_pContentWidget; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    QVBoxLayout* ContentLayout() const { return m_pContentLayout; }
    // Margins 4, 5, 4, 5, installed nowhere: a derived dock may nest it into the content layout.
    QVBoxLayout* InnerLayout() const { return m_pInnerLayout; }
    const QString& PlainTitle() const { return m_strTitle; }

protected:
    QString m_strTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QVBoxLayout* m_pInnerLayout = nullptr;
};

class HDRInfoDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void getDescription(QString&) override {}

    void setInfoText(const QString& html);
    const QString& infoText() const { return m_strInfoText; }
    // On: the size rules of the show handling apply now (when visible) and at every show. Off: freely
    // resizable.
    void setFixedSizeMode(bool on);
    bool fixedSizeMode() const { return m_bFixedSize; }
    // Page mode (the start page): no scroll bars, the browser fills the dock. Takes effect at the next
    // show or resize.
    void setStartPageMode(bool on) { m_bStartPageMode = on; }
    bool startPageMode() const { return m_bStartPageMode; }
    QTextBrowser* Browser() const { return m_pTextBrowser; }

    // The dock never asks for room.
    QSize sizeHint() const override { return QSize(1, 1); }

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplySizeRules();
    void CentreAndHideScrollBars();

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strInfoText;
    bool m_bFixedSize = false;
    bool m_bStartPageMode = false;
};

// The main window's information dock (object name "m_pInfoDockWidget"); null until it exists.
extern HDRInfoDockWidget* g_pInfoDockWidget;
