#pragma once
// The video job handler: opens a job from a source and a destination description, runs it through ffmpeg
// frame by frame and closes it. The main window creates the one handler and keeps it until it goes.
#include <QObject>

class CMovieHandling : public QObject {
    Q_OBJECT
public:
    explicit CMovieHandling(QObject* parent = nullptr);
    ~CMovieHandling() override;
};
