#include "ui/video/job/moviehandling.h"

CMovieHandling::CMovieHandling(QObject* parent) : QObject(parent) {}

CMovieHandling::~CMovieHandling() = default;
