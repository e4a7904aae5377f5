/*
 * Holds the current LUT and hands it on: load and setLUT fill the base lattice,
 * computeWorkingLattice grades it into the working one, and snapshot copies LUT and settings for
 * renders. The working lattice does not follow changes by itself, so computeWorkingLattice must
 * run again before it is used.
 */
#include "model/lut/lut_model.h"

#include <algorithm>

#include "engine/core/codes.h"

CLUTModel::CLUTModel()
    : m_Lattice(size_t(3) * kCapacity * kCapacity * kCapacity, 0.0f),
      m_Working(size_t(3) * kCapacity * kCapacity * kCapacity, 0.0f)
{
}

void CLUTModel::clear()
{
    m_iSize = 0;
    m_sTitle.clear();
    m_sImagePath.clear();
    std::fill(m_Lattice.begin(), m_Lattice.end(), 0.0f);
    std::fill(m_Working.begin(), m_Working.end(), 0.0f);
}

bool CLUTModel::setLUT(int n, const float* data, const QString& title)
{
    if (n < cube::kMinSize || n > kCapacity || data == nullptr) return false;
    // A caller that wrote lattice() in place passes that same pointer; the data is then already
    // there and only size and title are set.
    if (data != m_Lattice.data()) std::copy(data, data + size_t(3) * n * n * n, m_Lattice.begin());
    m_iSize = n;
    m_sTitle = title;
    return true;
}

cube::SReadResult CLUTModel::load(const QString& path)
{
    cube::SReadResult read = cube::ReadFile(path);
    if (read.ok()) {
        setLUT(read.sizeFound, read.lattice.data(), read.title);
        m_sImagePath.clear();
    }
    return read;
}

bool CLUTModel::save(const QString& path, const float* lattice, QString* error) const
{
    return cube::WriteFile(path, m_iSize, m_sTitle, lattice, error);
}

bool CLUTModel::computeWorkingLattice()
{
    if (m_iSize == 0) return false;
    float k[MP_LUT_GRADING_VALUES];
    m_Settings.grading(k);
    return MP_calcLUTtoLUTCalc(m_iSize, m_Lattice.data(), m_Working.data(), m_Settings.intensity(), k) ==
           MP_SUCCESS;
}

std::shared_ptr<const lut::SLUTSnapshot> CLUTModel::snapshot()
{
    if (m_iSize == 0) return nullptr;
    // The base lattice is compared too: makers of a LUT may write it in place (3 MB at most, a fraction
    // of a millisecond).
    const size_t floats = size_t(3) * m_iSize * m_iSize * m_iSize;
    // The size is compared first because the snapshot holds just 3 size^3 floats, and std::equal
    // would otherwise read past its end. A new title alone makes no new snapshot.
    if (m_Snapshot && m_Snapshot->size == m_iSize && m_Snapshot->settings == m_Settings &&
        std::equal(m_Lattice.begin(), m_Lattice.begin() + ptrdiff_t(floats), m_Snapshot->lattice.begin()))
        return m_Snapshot;
    auto made = std::make_shared<lut::SLUTSnapshot>();
    made->size = m_iSize;
    made->lattice.assign(m_Lattice.begin(), m_Lattice.begin() + ptrdiff_t(floats));
    made->settings = m_Settings;
    m_Snapshot = std::move(made);
    return m_Snapshot;
}
