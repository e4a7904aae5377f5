#pragma once
// The current LUT of the LUT area and its settings, without widgets: the base lattice (loaded from a
// ".cube" file or made from an image), the working lattice that the settings make of it (exported and
// stored in the database), its size (0: no LUT), title and source image, and the settings. Both lattices
// have room for the largest size, 64 x 64 x 64 entries, from the start, so no action allocates for a LUT.
//
// Renders never read this object: they read a snapshot (lut::SLUTSnapshot), made afresh only when the
// LUT or a setting changed, so a preview and the main image that render at the same time each see the
// state of their own moment. GUI thread.
#include <QString>
#include <memory>
#include <vector>

#include "model/lut/cube_file.h"
#include "model/lut/lut_settings.h"

class CLUTModel {
public:
    static constexpr int kCapacity = cube::kMaxSize;

    CLUTModel();

    int size() const { return m_iSize; }
    bool hasLUT() const { return m_iSize != 0; }
    const QString& title() const { return m_sTitle; }
    const QString& imagePath() const { return m_sImagePath; }
    void setTitle(const QString& title) { m_sTitle = title; }
    void setImagePath(const QString& path) { m_sImagePath = path; }

    // The base and working lattices (3 x 64^3 floats each; the first 3 size^3 count). The base lattice
    // may be written in place; setLUT(n, lattice(), title) then sets its size and title.
    float* lattice() { return m_Lattice.data(); }
    const float* lattice() const { return m_Lattice.data(); }
    float* workingLattice() { return m_Working.data(); }
    const float* workingLattice() const { return m_Working.data(); }

    lut::SLUTSettings& settings() { return m_Settings; }
    const lut::SLUTSettings& settings() const { return m_Settings; }
    void setSettings(const lut::SLUTSettings& settings) { m_Settings = settings; }

    // No LUT: size 0, empty title and image path, both lattices zero in full. The settings stay.
    void clear();
    // A LUT of size n (2..64) from 3 n^3 floats; false (nothing changes) for another size.
    bool setLUT(int n, const float* data, const QString& title);

    // Reads a ".cube" file into the base lattice, with its size and title (the image path is cleared).
    // A refused file changes nothing; the result tells why.
    cube::SReadResult load(const QString& path);
    // Writes the given lattice (base or working) with the current size and title.
    bool save(const QString& path, const float* lattice, QString* error = nullptr) const;

    // Computes the working lattice from the base lattice and the current settings; false without a LUT.
    bool computeWorkingLattice();

    // The LUT and the settings as a render reads them; null without a LUT. The same object is handed out
    // while the LUT and the settings stay as they were.
    std::shared_ptr<const lut::SLUTSnapshot> snapshot();

private:
    int m_iSize = 0;
    QString m_sTitle;
    QString m_sImagePath;
    std::vector<float> m_Lattice;
    std::vector<float> m_Working;
    lut::SLUTSettings m_Settings = lut::SLUTSettings::Defaults();
    std::shared_ptr<const lut::SLUTSnapshot> m_Snapshot;
};
