#pragma once
// A Motion-JPEG QuickTime movie packed from finished JPEG pictures, without decoding them again: "ftyp",
// "wide", one "mdat" that holds the pictures back to back as a single chunk, and the "moov" that
// describes one video track of "jpeg" samples. Every integer is big-endian. Each picture is shown for one
// second: 1000 units of the movie's time scale 1000, 15360 units of the track's time scale 15360.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class CMJpegMovie {
public:
    static constexpr int kMovieTimeScale = 1000;
    static constexpr int kMediaTimeScale = 15360;
    // Offset of the first picture byte: "ftyp" (20), "wide" (8) and the "mdat" header (8).
    static constexpr uint32_t kFirstSampleOffset = 36;

    // width x height is the size every picture has; it goes into the track and sample headers.
    CMJpegMovie(int width, int height) : m_iWidth(width), m_iHeight(height) {}

    // Adds a picture; an empty one stays a sample of size 0 (a frame that could not be written).
    void addFrame(const QByteArray& jpeg) { m_Frames.push_back(jpeg); }
    // Reads the picture file and adds it; a file that cannot be read adds an empty sample. False then.
    bool addFrameFile(const QString& path);

    int frameCount() const { return int(m_Frames.size()); }
    // Sizes of the samples in frame order, as the sample size table lists them.
    std::vector<uint32_t> sampleSizes() const;

    // "ftyp", "wide" and the "mdat" header for mdatPayload picture bytes.
    static QByteArray headerAtoms(uint32_t mdatPayload);
    // The "moov" atom for the samples of the given sizes.
    QByteArray movieAtom(const std::vector<uint32_t>& sizes) const;

    // The whole file's bytes; empty when the pictures do not fit the 32-bit sizes of the atoms.
    QByteArray bytes() const;
    // Writes the movie through a temporary file that replaces path only when everything was written, so
    // a failed write leaves no half movie and keeps an older file of that name. False on any failure.
    bool write(const QString& path) const;

private:
    int m_iWidth;
    int m_iHeight;
    std::vector<QByteArray> m_Frames;
};
