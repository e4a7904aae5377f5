// The QuickTime atoms of a one-track Motion-JPEG movie. Atom sizes are patched in when an atom closes, so
// the layout below is the only place that knows what each atom holds.
#include "ui/mainwindow/mjpegmovie.h"
#include "platform/savefile.h"

#include <QFile>
#include <QSaveFile>
#include <limits>

namespace {

// Big-endian writer with nested atoms: open() leaves room for the size, close() fills it in.
class CAtomWriter {
public:
    void u8(uint8_t v) { m_Bytes.append(char(v)); }
    void u16(uint16_t v)
    {
        u8(uint8_t(v >> 8));
        u8(uint8_t(v));
    }
    void u32(uint32_t v)
    {
        u16(uint16_t(v >> 16));
        u16(uint16_t(v));
    }
    void type(const char (&four)[5]) { m_Bytes.append(four, 4); }
    void zeros(int n) { m_Bytes.append(n, '\0'); }
    // A counted string: one length byte, then the characters.
    void pascal(const char* text, int length)
    {
        u8(uint8_t(length));
        m_Bytes.append(text, length);
    }
    // Version (8 bits) and flags (24 bits) of a full atom.
    void versionFlags(uint32_t flags) { u32(flags & 0xFFFFFFu); }
    // The QuickTime identity matrix: a, b, u, c, d, v, x, y, w.
    void unityMatrix()
    {
        for (uint32_t v : {65536u, 0u, 0u, 0u, 65536u, 0u, 0u, 0u, 1073741824u}) u32(v);
    }

    void open(const char (&four)[5])
    {
        m_Open.push_back(m_Bytes.size());
        u32(0);
        type(four);
    }
    void close()
    {
        const qsizetype start = m_Open.back();
        m_Open.pop_back();
        const uint32_t size = uint32_t(m_Bytes.size() - start);
        for (int i = 0; i < 4; ++i) m_Bytes[start + i] = char(uint8_t(size >> (24 - 8 * i)));
    }

    QByteArray bytes() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
    std::vector<qsizetype> m_Open;
};

// Sum of the sample sizes; false when the "mdat" atom (8 + sum) would not fit its 32-bit size.
bool PayloadOf(const std::vector<uint32_t>& sizes, uint32_t& payload)
{
    uint64_t sum = 0;
    for (uint32_t s : sizes) sum += s;
    if (sum > uint64_t(std::numeric_limits<uint32_t>::max()) - 8) return false;
    payload = uint32_t(sum);
    return true;
}

}  // namespace

bool CMJpegMovie::addFrameFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_Frames.emplace_back();
        return false;
    }
    m_Frames.push_back(file.readAll());
    return true;
}

std::vector<uint32_t> CMJpegMovie::sampleSizes() const
{
    std::vector<uint32_t> sizes;
    sizes.reserve(m_Frames.size());
    for (const QByteArray& frame : m_Frames)
        sizes.push_back(uint64_t(frame.size()) > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                                                        : uint32_t(frame.size()));
    return sizes;
}

QByteArray CMJpegMovie::headerAtoms(uint32_t mdatPayload)
{
    CAtomWriter w;
    w.open("ftyp");
    w.type("qt  ");
    w.u32(512);
    w.type("qt  ");
    w.close();
    w.open("wide");
    w.close();
    // The "mdat" size covers the pictures that follow it, which the caller writes.
    w.u32(8 + mdatPayload);
    w.type("mdat");
    return w.bytes();
}

QByteArray CMJpegMovie::movieAtom(const std::vector<uint32_t>& sizes) const
{
    const uint32_t count = uint32_t(sizes.size());
    const uint32_t movieDuration = count * uint32_t(kMovieTimeScale);
    const uint32_t sampleDuration = uint32_t(kMediaTimeScale);
    const uint32_t mediaDuration = count * sampleDuration;
    const uint16_t width = uint16_t(m_iWidth), height = uint16_t(m_iHeight);

    CAtomWriter w;
    w.open("moov");

    w.open("mvhd");
    w.versionFlags(0);
    w.u32(0);  // creation time
    w.u32(0);  // modification time
    w.u32(kMovieTimeScale);
    w.u32(movieDuration);
    w.u32(65536);  // preferred rate 1.0
    w.u16(256);    // preferred volume 1.0
    w.zeros(10);
    w.unityMatrix();
    for (int i = 0; i < 6; ++i) w.u32(0);  // preview, poster, selection and current times
    w.u32(2);                              // next track ID
    w.close();

    w.open("trak");
    w.open("tkhd");
    w.versionFlags(0x000003);  // enabled, used in the movie
    w.u32(0);
    w.u32(0);
    w.u32(1);  // track ID
    w.u32(0);
    w.u32(movieDuration);
    w.zeros(8);
    w.u16(0);  // layer
    w.u16(0);  // alternate group
    w.u16(0);  // volume
    w.u16(0);
    w.unityMatrix();
    w.u32(uint32_t(m_iWidth) << 16);
    w.u32(uint32_t(m_iHeight) << 16);
    w.close();

    w.open("edts");
    w.open("elst");
    w.versionFlags(0);
    w.u32(1);
    w.u32(movieDuration);
    w.u32(0);      // media time
    w.u32(65536);  // media rate 1.0
    w.close();
    w.close();

    w.open("mdia");
    w.open("mdhd");
    w.versionFlags(0);
    w.u32(0);
    w.u32(0);
    w.u32(kMediaTimeScale);
    w.u32(mediaDuration);
    w.u16(0);  // language
    w.u16(0);  // quality
    w.close();

    w.open("hdlr");
    w.versionFlags(0);
    w.type("mhlr");
    w.type("vide");
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.pascal("VideoHandler", 12);
    w.close();

    w.open("minf");
    w.open("vmhd");
    w.versionFlags(0x000001);
    w.u16(0);  // graphics mode
    w.u16(0);
    w.u16(0);
    w.u16(0);
    w.close();

    w.open("hdlr");
    w.versionFlags(0);
    w.type("dhlr");
    w.type("url ");
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.pascal("DataHandler", 11);
    w.close();

    w.open("dinf");
    w.open("dref");
    w.versionFlags(0);
    w.u32(1);
    w.open("url ");
    w.versionFlags(0x000001);  // the data lies in this file
    w.close();
    w.close();
    w.close();

    w.open("stbl");
    w.open("stsd");
    w.versionFlags(0);
    w.u32(1);
    w.open("jpeg");
    w.zeros(6);
    w.u16(1);  // data reference index
    w.u16(0);  // version
    w.u16(0);  // revision level
    w.type("FFMP");
    w.u32(512);  // temporal quality
    w.u32(512);  // spatial quality
    w.u16(width);
    w.u16(height);
    w.u32(72u << 16);
    w.u32(72u << 16);
    w.u32(0);   // data size
    w.u16(1);   // frames per sample
    w.zeros(32);  // compressor name: an empty counted string
    w.u16(24);  // depth
    w.u16(0xFFFF);  // no colour table
    w.close();
    w.close();

    w.open("stts");
    w.versionFlags(0);
    w.u32(1);
    w.u32(count);
    w.u32(sampleDuration);
    w.close();

    w.open("stsc");
    w.versionFlags(0);
    w.u32(1);
    w.u32(1);  // first chunk
    w.u32(count);
    w.u32(1);  // sample description
    w.close();

    w.open("stsz");
    w.versionFlags(0);
    w.u32(0);  // sizes listed
    w.u32(count);
    for (uint32_t s : sizes) w.u32(s);
    w.close();

    w.open("stco");
    w.versionFlags(0);
    w.u32(1);
    w.u32(kFirstSampleOffset);
    w.close();

    w.close();  // stbl
    w.close();  // minf
    w.close();  // mdia
    w.close();  // trak

    w.open("udta");
    w.open("\xA9swr");
    w.u16(13);
    w.u16(0x55C4);
    const char software[] = "Lavf55.16.102";
    for (int i = 0; i < 13; ++i) w.u8(uint8_t(software[i]));
    w.close();
    w.close();

    w.close();  // moov
    return w.bytes();
}

QByteArray CMJpegMovie::bytes() const
{
    const std::vector<uint32_t> sizes = sampleSizes();
    uint32_t payload = 0;
    if (!PayloadOf(sizes, payload)) return QByteArray();
    QByteArray out = headerAtoms(payload);
    out.reserve(out.size() + qsizetype(payload) + 1024);
    for (const QByteArray& frame : m_Frames) out.append(frame);
    out.append(movieAtom(sizes));
    return out;
}

bool CMJpegMovie::write(const QString& path) const
{
    const std::vector<uint32_t> sizes = sampleSizes();
    uint32_t payload = 0;
    if (!PayloadOf(sizes, payload)) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray header = headerAtoms(payload);
    bool ok = file.write(header) == header.size();
    for (const QByteArray& frame : m_Frames)
        if (ok) ok = file.write(frame) == frame.size();
    const QByteArray moov = movieAtom(sizes);
    if (ok) ok = file.write(moov) == moov.size();
    // Without a commit the temporary file is dropped and the target stays as it was.
    return ok && platform::CommitWhole(file);
}
