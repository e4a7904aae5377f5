#pragma once
// The standard networks: 85 network files in the program's "ai" folder, each registered at start in a
// fixed engine network slot that the AI operators read by number. Which file goes into which slot, and in
// which order, lives here; reading a file belongs to the network import.
#include <QString>

#include <functional>
#include <vector>

struct SNetworkRow {
    QString name;  // relative to the "ai" folder, with its own extension
    int slot;
};

// The 20 noise-reduction networks of a model folder inside "Denoise/", in loading order: quality 1..5,
// within each the strengths "012", "025", "050", "100"; slot 5 x strength index + quality - 1.
std::vector<SNetworkRow> DenoiseNetworkRows(const QString& modelFolder);

// The other 65 in loading order: effects, sharpening, tone mapping, fusion, masks, then the twelve
// emotion pairs, L before R.
const std::vector<SNetworkRow>& StandardNetworkRows();

// Hands each row's path (aiFolder + name) and slot to import, which answers the reason when it refused the
// file (empty otherwise); a refusal, or a file that is there but leaves its slot empty, gives one log
// line. A missing file is silent.
void LoadNetworkRows(const QString& aiFolder, const std::vector<SNetworkRow>& rows,
                     const std::function<QString(const QString& path, int slot)>& import,
                     const std::function<void(const QString& line)>& log);

// The model folder the start loads.
inline QString StandardDenoiseModel() { return QStringLiteral("Model Details"); }
