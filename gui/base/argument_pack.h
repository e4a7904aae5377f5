#pragma once
// Five parallel arrays describing side-data buffers (path, pixels, width, height, bytes per pixel) that
// the selective painter saves and loads in one go through the data-buffer jobs.
#include <QString>
#include <QVarLengthArray>

namespace Helper {

class CArgumentPack {
public:
    CArgumentPack() { Clear(); }

    void Clear();
    // Appends one entry to all five arrays.
    void Add(const QString& path, unsigned char* data, int width, int height, int bytesPerPixel);

    // Write or read every buffer; throw CExceptionIOFailure for an empty pack, arrays of different
    // lengths, or any failing job.
    void RunSave() const;
    void RunLoad() const;

    QVarLengthArray<QString, 256> m_aPaths;
    QVarLengthArray<unsigned char*, 256> m_aBuffers;
    QVarLengthArray<int, 256> m_aWidths;
    QVarLengthArray<int, 256> m_aHeights;
    QVarLengthArray<int, 256> m_aBytesPerPixel;

private:
    bool IsConsistent() const;
};

}  // namespace Helper
