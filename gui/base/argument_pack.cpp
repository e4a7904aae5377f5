#include "gui/base/argument_pack.h"

#include "gui/base/data_buffers.h"
#include "gui/base/exceptions.h"

namespace Helper {

void CArgumentPack::Clear()
{
    m_aPaths.clear();
    m_aBuffers.clear();
    m_aWidths.clear();
    m_aHeights.clear();
    m_aBytesPerPixel.clear();
}

void CArgumentPack::Add(const QString& path, unsigned char* data, int width, int height, int bytesPerPixel)
{
    m_aPaths.append(path);
    m_aBuffers.append(data);
    m_aWidths.append(width);
    m_aHeights.append(height);
    m_aBytesPerPixel.append(bytesPerPixel);
}

bool CArgumentPack::IsConsistent() const
{
    const qsizetype n = m_aPaths.size();
    return n > 0 && m_aBuffers.size() == n && m_aWidths.size() == n && m_aHeights.size() == n &&
           m_aBytesPerPixel.size() == n;
}

void CArgumentPack::RunSave() const
{
    if (!IsConsistent()) throw CExceptionIOFailure();
    if (MT_SaveDataBuffer(int(m_aPaths.size()), m_aPaths.constData(), m_aBuffers.constData(), m_aWidths.constData(),
                          m_aHeights.constData(), m_aBytesPerPixel.constData()) != 0)
        throw CExceptionIOFailure();
}

void CArgumentPack::RunLoad() const
{
    if (!IsConsistent()) throw CExceptionIOFailure();
    if (MT_LoadDataBuffer(int(m_aPaths.size()), m_aPaths.constData(), m_aBuffers.constData(), m_aWidths.constData(),
                          m_aHeights.constData(), m_aBytesPerPixel.constData()) != 0)
        throw CExceptionIOFailure();
}

}  // namespace Helper
