#pragma once
// The video dock in its least form: it belongs to the bottom dock area and asks the main window to save
// the processed video. The video issue adds the source and destination controls.
#include <QDockWidget>

class CMovieHandling;

class CVideoDockWidget : public QDockWidget {
    Q_OBJECT
public:
    CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling)
        : QDockWidget(title, parent), m_pMovieHandling(movieHandling)
    {
    }
    CMovieHandling* movieHandling() const { return m_pMovieHandling; }
    void Update() {}

signals:
    void SigSave();

private:
    CMovieHandling* m_pMovieHandling;
};
