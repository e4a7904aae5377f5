#pragma once
// What the handler's source files share: the log line writer and the progress stage codes of a job.
#include <QString>
#include <QThread>
#include <iostream>

namespace movie_job {

// Diagnostics go to standard output, which a running job sends into its own log file.
inline void Log(const QString& line) { std::cout << line.toStdString() << std::endl; }

// Every tool run but the finalisation gets the machine's thread count.
inline QString ThreadCount() { return QString::number(QThread::idealThreadCount()); }

// Progress stages of a job.
constexpr int kStageConvert = 39;
constexpr int kStageVideo = 40;
constexpr int kStageAudio = 41;
constexpr int kStageCount = 42;
constexpr int kStageFinalise = 43;

// A job takes at most this many audio streams.
constexpr int kMaxAudioStreams = 8;

}  // namespace movie_job
