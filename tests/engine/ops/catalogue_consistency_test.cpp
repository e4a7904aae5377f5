// The operator catalogue, the dispatcher's name table and the embedded OpenCL program describe one set of
// operators: every catalogue entry must name a kernel with a processor driver that runs at the entry's
// defaults, and every kernel of the OpenCL program must be one the run-kernel operation can select.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/tables.h"
#include "engine/exec/control_traits.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/dispatcher_table.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/texture_test_util.h"

namespace {

// One catalogue entry with its parameter elements by kind, each kind in document order.
struct Entry {
    QString kernel;
    QString name;
    int version = 0;
    std::map<QString, std::vector<QXmlStreamAttributes>> elements;  // kind -> elements
    std::set<int> curveBlocks;  // control blocks of the curves (positions among the elements in document order)
    int documentBlocks = 0;
};

// Control blocks follow the kinds in this order (a preset stores slot j as control block j): sliders,
// positions, lines, curves, colours, the layer control, the geometry control.
const QStringList kKinds = {"slider", "position", "line", "spline", "color", "combo", "geometry"};

std::vector<Entry> readCatalogue(QString* error)
{
    std::vector<Entry> entries;
    QFile file(":/operators/PPOperators.xml");
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open the embedded catalogue";
        return entries;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("operator")) {
            Entry e;
            e.kernel = xml.attributes().value("kernel").toString();
            e.name = xml.attributes().value("name").toString();
            e.version = xml.attributes().value("version").toInt();
            entries.push_back(e);
        } else if (kKinds.contains(xml.name().toString()) && !entries.empty()) {
            Entry& e = entries.back();
            if (xml.name() == QLatin1String("spline"))
                e.curveBlocks.insert(e.documentBlocks);
            ++e.documentBlocks;
            e.elements[xml.name().toString()].push_back(xml.attributes());
        }
    }
    if (xml.hasError())
        *error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
    return entries;
}

// The entries by kernel name.
std::map<std::string, const Entry*> indexByKernel(const std::vector<Entry>& entries)
{
    std::map<std::string, const Entry*> byKernel;
    for (const Entry& e : entries)
        byKernel[e.kernel.toStdString()] = &e;
    return byKernel;
}

// The record an operator gets from its catalogue defaults: control blocks in the order of kKinds; a curve
// at its neutral diagonal.
std::unique_ptr<MP_Params> defaultsOf(const Entry& e)
{
    auto p = optest::newParams();
    int block = 0;
    for (const QString& kind : kKinds) {
        auto it = e.elements.find(kind);
        if (it == e.elements.end())
            continue;
        for (const QXmlStreamAttributes& a : it->second) {
            if (block >= MP_MAX_PARAMETER)
                return p;
            float* b = p->p[block++];
            if (kind == "slider") {
                b[0] = a.value("default").toFloat();
            } else if (kind == "position") {
                b[0] = a.value("x").toFloat();
                b[1] = a.value("y").toFloat();
            } else if (kind == "line") {
                b[0] = a.value("x1").toFloat();
                b[1] = a.value("y1").toFloat();
                b[2] = a.value("x2").toFloat();
                b[3] = a.value("y2").toFloat();
            } else if (kind == "color") {
                b[2] = a.value("r").toFloat();
                b[3] = a.value("g").toFloat();
                b[4] = a.value("b").toFloat();
            } else if (kind == "spline") {
                for (int i = 0; i < 12; ++i)
                    b[i] = optest::kDiagonalKnots[i];
            } else if (kind == "combo") {
                b[0] = 0.0f;
                b[1] = 100.0f;
            }
        }
    }
    return p;
}

// The mask operators work in the mask work set, which the render prepares (fully selected) before each of
// them; true for a mask kernel.
bool prepareMaskSet(const char* kernel, int width, int height)
{
    if (!MP_isMaskKernel(kernel))
        return false;
    MP_UI_PrepareMaskBuffers(width, height, 1);
    return true;
}

// The two network masks return -1 while their network slots are empty; every other driver succeeds.
int expectedResult(const char* kernel)
{
    const std::string name = kernel;
    return name == "MP_calcPixelMaskAIDepthmap" || name == "MP_calcPixelMaskAISky" ? MP_OUTOFMEMORY : MP_SUCCESS;
}

int blockCount(const Entry& e)
{
    int n = 0;
    for (const auto& [kind, list] : e.elements)
        n += static_cast<int>(list.size());
    return n;
}

// The texture slots of the structure, scene, flag and motif operators as 8-bit RGB pictures, the others (the
// bubble pictures 40..45 among them) as 16-bit ones, each 64 x 64 of seeded noise; freed again at the end of
// the scope.
class ScopedSyntheticTextures {
public:
    ScopedSyntheticTextures()
    {
        uint32_t seed = 5;
        for (int slot = 0; slot < 500; ++slot)
            optest::setNoiseTexture(
                slot, 64, 64, (slot >= 4 && slot <= 52 && (slot < 40 || slot > 45)) || slot >= 200 ? 3 : 6, seed);
        // The moon picture and the fog pictures are 8-bit; the snow sheet holds 9 x 10 tiles of 64 x 64.
        optest::setNoiseTexture(1, 64, 64, 3, seed);
        optest::setNoiseTexture(32, 576, 640, 6, seed);
        for (int slot = 520; slot < 528; ++slot)
            optest::setNoiseTexture(slot, 64, 64, 3, seed);
        // The light pictures (8-bit) and the gradient toning pictures (16-bit).
        for (int slot = 1200; slot < 1360; ++slot)
            optest::setNoiseTexture(slot, 64, 64, slot < 1300 ? 3 : 6, seed);
        // The firework bursts (8-bit) and the brush and watercolour strokes (16-bit).
        for (int slot = 720; slot < 738; ++slot)
            optest::setNoiseTexture(slot, 64, 64, 3, seed);
        for (int slot = 440; slot < 472; ++slot)
            optest::setNoiseTexture(slot, 64, 64, 6, seed);
        for (int slot = 770; slot < 786; ++slot)
            optest::setNoiseTexture(slot, 64, 64, 6, seed);
        // The glow, light frame, exposure-fault, spot, window and laser pictures (8-bit).
        for (int slot : kLightShapeSlots)
            optest::setNoiseTexture(slot, 64, 64, 3, seed);
        optest::setNoiseTexture(3, 64, 512, 6, seed);  // eight cube pictures, 64 rows apart
        for (int slot = 510; slot < 514; ++slot)  // the chalk papers (8-bit)
            optest::setNoiseTexture(slot, 64, 64, 3, seed);
        for (int slot = 540; slot < 543; ++slot)  // the mosaic themes (16-bit)
            optest::setNoiseTexture(slot, 64, 64, 6, seed);
        // The bokeh light's aperture shapes.
        for (int slot = 660; slot < 678; ++slot)
            optest::setNoiseTexture(slot, 64, 64, 6, seed);
        // The dust sheets (16-bit, 512 x 512 for their 16 cells) and the coffee stains (8-bit).
        for (int slot = 61; slot < 68; ++slot)
            optest::setNoiseTexture(slot, 512, 512, 6, seed);
        for (int slot = 1300; slot < 1310; ++slot)
            optest::setNoiseTexture(slot, 64, 64, 3, seed);
    }
    ~ScopedSyntheticTextures()
    {
        for (int slot = 0; slot < 500; ++slot)
            MP_UI_FreeTexture(slot);
        for (int slot = 510; slot < 543; ++slot)
            MP_UI_FreeTexture(slot);
        for (int slot = 1200; slot < 1360; ++slot)
            MP_UI_FreeTexture(slot);
        for (int slot = 720; slot < 786; ++slot)
            MP_UI_FreeTexture(slot);
        for (int slot : kLightShapeSlots)
            MP_UI_FreeTexture(slot);
        for (int slot = 660; slot < 678; ++slot)
            MP_UI_FreeTexture(slot);
    }

private:
    static constexpr std::array kLightShapeSlots = [] {
        std::array<int, 24 + 24 + 10 + 24 + 10 + 12> slotIds{};
        int i = 0;
        for (const auto& [first, count] : {std::pair{600, 24}, std::pair{630, 24}, std::pair{680, 10},
                                           std::pair{740, 24}, std::pair{790, 10}, std::pair{930, 12}})
            for (int k = 0; k < count; ++k)
                slotIds[i++] = first + k;
        return slotIds;
    }();
};

TEST(OperatorCatalogue, EveryEntryNamesAKernelWithADriverThatRunsAtItsDefaults)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(entries.empty());
    QSet<QString> seen;
    const ScopedSyntheticTextures textures;
    const optest::Image in = optest::randomImage(19, 13, 3);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel.toStdString());
        EXPECT_FALSE(e.name.isEmpty());
        EXPECT_FALSE(seen.contains(e.kernel.toLower())) << "listed twice";
        seen.insert(e.kernel.toLower());
        EXPECT_LE(blockCount(e), MP_MAX_PARAMETER);
        EXPECT_EQ(e.elements.count("combo") ? e.elements.at("combo").size() : 0u, 1u);
        EXPECT_EQ(e.elements.count("geometry") ? e.elements.at("geometry").size() : 0u, 1u);
        const QByteArray kernel = e.kernel.toLatin1();
        ASSERT_NE(MP_FindKernelDriver(kernel.constData()), nullptr) << "no processor driver";
        auto params = defaultsOf(e);
        optest::Image out(in.width, in.height);
        optest::Image source = in;
        prepareMaskSet(kernel.constData(), in.width, in.height);
        EXPECT_EQ(optest::run(kernel.constData(), source, out, *params), expectedResult(kernel.constData()));
        EXPECT_EQ(source, in) << "the source was written";
    }
    MP_UI_FreeMaskBuffers(1);
}

// The run-kernel operation builds the masking spline from the block MP_getMaskingCurveIndex names, which
// must be one of the operator's curves in the catalogue. The soft border light was answered block 2 (a
// border slider) while its driver reads its curve in block 6.
TEST(OperatorCatalogue, MaskingCurveIndexNamesACurveBlockAlsoForTheSoftBorderLight)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    int checked = 0;
    for (const Entry& e : entries) {
        const int index = MP_getMaskingCurveIndex(e.kernel.toLatin1().constData());
        if (index < 0)
            continue;
        ++checked;
        EXPECT_TRUE(e.curveBlocks.count(index)) << e.kernel.toStdString() << " block " << index;
    }
    EXPECT_EQ(MP_getMaskingCurveIndex("MP_calcPixelSoftBorderlight"), 6);
    EXPECT_GT(checked, 0);
}

// Block of each control in kind order: the first block of `kind` and how many the entry has of it.
std::pair<int, int> kindBlocks(const Entry& e, const QString& kind)
{
    int first = 0;
    for (const QString& k : kKinds) {
        auto it = e.elements.find(k);
        const int n = it == e.elements.end() ? 0 : static_cast<int>(it->second.size());
        if (k == kind)
            return {first, n};
        first += n;
    }
    return {first, 0};
}

// A stored stack hands slot j to control block j, so the run-kernel operation's geometry block and masking
// curve must be where the kind order puts the entry's geometry control and one of its curves. The grains
// list their colour before their curve in the catalogue, while their drivers read the curve first.
TEST(OperatorCatalogue, GeometryAndMaskingCurveBlocksFollowTheKindOrderOfTheSlots)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel.toStdString());
        const QByteArray kernel = e.kernel.toLatin1();
        const auto [geometry, geometries] = kindBlocks(e, "geometry");
        ASSERT_EQ(geometries, 1);
        EXPECT_EQ(MP_getGeometryIndex(kernel.constData()), geometry);
        const int curve = MP_getMaskingCurveIndex(kernel.constData());
        if (curve >= 0) {
            const auto [firstCurve, curves] = kindBlocks(e, "spline");
            EXPECT_GE(curve, firstCurve);
            EXPECT_LT(curve, firstCurve + curves);
        }
    }
    const Entry* sepia = nullptr;
    for (const Entry& e : entries)
        if (e.kernel == "MP_calcPixelSepia")
            sepia = &e;
    ASSERT_NE(sepia, nullptr);
    EXPECT_EQ(kindBlocks(*sepia, "spline").first, 0);
    EXPECT_EQ(kindBlocks(*sepia, "color").first, 1);
}

// A control that is not a number takes its lower end: for every operator and each of its sliders, the
// result with that slider NaN equals the result with it at 0 (the others at their defaults).
TEST(OperatorCatalogue, SliderThatIsNotANumberTakesItsLowerEnd)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const ScopedSyntheticTextures textures;
    const optest::Image in = optest::randomImage(9, 7, 5);
    for (const Entry& e : entries) {
        const QByteArray kernel = e.kernel.toLatin1();
        if (expectedResult(kernel.constData()) != MP_SUCCESS)
            continue;
        auto it = e.elements.find("slider");
        const int sliders = it == e.elements.end() ? 0 : static_cast<int>(it->second.size());
        for (int b = 0; b < sliders && b < MP_MAX_PARAMETER; ++b) {
            SCOPED_TRACE(e.kernel.toStdString() + " slider " + std::to_string(b));
            auto nan = defaultsOf(e);
            auto low = defaultsOf(e);
            nan->p[b][0] = std::numeric_limits<float>::quiet_NaN();
            low->p[b][0] = 0.0f;
            prepareMaskSet(kernel.constData(), in.width, in.height);
            const optest::Image withNaN = optest::applied(kernel.constData(), in, *nan);
            prepareMaskSet(kernel.constData(), in.width, in.height);
            EXPECT_EQ(withNaN, optest::applied(kernel.constData(), in, *low));
        }
    }
    MP_UI_FreeMaskBuffers(1);
}

TEST(OperatorCatalogue, EveryOpenCLKernelIsOneTheRunKernelOperationCanSelect)
{
    QFile file(":/kernels/MP_calc.cl");
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no embedded OpenCL program";
    const QString source = QString::fromUtf8(file.readAll());
    std::set<std::string> known;
    for (int i = 0; i < MP_GetKernelTableSize(); ++i)
        known.insert(MP_GetKernelTableEntry(i).name);
    const QRegularExpression kernelRe(R"((?:__kernel|kernel)\s+void\s+(\w+)\s*\()");
    for (auto it = kernelRe.globalMatch(source); it.hasNext();) {
        const std::string name = it.next().captured(1).toStdString();
        EXPECT_TRUE(known.count(name)) << name << " is no kernel name of the dispatcher";
    }
}

// Every kernel of the tone, light and grain family, of the colour family (the first two sections of the
// name table) and of the mask family has a driver, and each runs without a fault on a small odd-sized
// image: at its catalogue defaults when the catalogue lists it, otherwise on a zeroed record and on one
// with every element at 0.5 (names only stages and other operators use, whose records the catalogue does
// not describe). Mask operators run on a freshly prepared mask work set.
TEST(OperatorCatalogue, EveryToneAndColourKernelHasADriverThatRunsOnASmallImage)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const std::map<std::string, const Entry*> byKernel = indexByKernel(entries);
    const optest::Image in = optest::randomImage(17, 11, 21);
    ASSERT_GE(MP_kernelSectionCount, 2);
    std::vector<int> sections = {0, 1};
    for (int s = 0; s < MP_kernelSectionCount; ++s)
        if (MP_kernelSections[s].count > 0 && MP_isMaskKernel(MP_kernelSections[s].entries[0].name))
            sections.push_back(s);
    ASSERT_EQ(sections.size(), 3u) << "no mask section";
    for (int section : sections) {
        for (int i = 0; i < MP_kernelSections[section].count; ++i) {
            const MP_KernelEntry& k = MP_kernelSections[section].entries[i];
            SCOPED_TRACE(k.name);
            EXPECT_NE(k.driver, nullptr) << "no driver";
            if (!k.driver)
                continue;
            std::vector<std::unique_ptr<MP_Params>> records;
            if (auto it = byKernel.find(k.name); it != byKernel.end()) {
                records.push_back(defaultsOf(*it->second));
            } else {
                records.push_back(optest::newParams());
                auto half = optest::newParams();
                for (auto& block : half->p)
                    for (float& v : block)
                        v = 0.5f;
                records.push_back(std::move(half));
            }
            for (auto& params : records) {
                optest::Image source = in;
                optest::Image out(in.width, in.height);
                prepareMaskSet(k.name, in.width, in.height);
                EXPECT_EQ(optest::run(k.name, source, out, *params), expectedResult(k.name));
                EXPECT_EQ(source, in) << "the source was written";
            }
        }
    }
    MP_UI_FreeMaskBuffers(1);
}

// Every kernel of the tone-mapping family but the iterative ones (which come with the network operators)
// has a driver that runs without a fault on a small odd-sized image, on a zeroed record and on one with
// every element at 0.5.
TEST(OperatorCatalogue, EveryToneMappingKernelButTheIterativeOnesHasADriverThatRuns)
{
    const optest::Image in = optest::randomImage(17, 11, 23);
    int walked = 0;
    for (int section = 0; section < MP_kernelSectionCount; ++section) {
        const MP_KernelSection& rows = MP_kernelSections[section];
        const bool toneMapping = std::any_of(rows.entries, rows.entries + rows.count, [](const MP_KernelEntry& k) {
            return std::string(k.name) == "MP_calcPixelTMfattal";
        });
        if (!toneMapping)
            continue;
        for (int i = 0; i < rows.count; ++i) {
            const MP_KernelEntry& k = rows.entries[i];
            if (std::string(k.name).rfind("MP_calcPixelTMiter", 0) == 0)
                continue;
            SCOPED_TRACE(k.name);
            ++walked;
            ASSERT_NE(k.driver, nullptr) << "no driver";
            auto half = optest::newParams();
            for (auto& block : half->p)
                for (float& v : block)
                    v = 0.5f;
            for (MP_Params* params : {optest::newParams().release(), half.release()}) {
                std::unique_ptr<MP_Params> owned(params);
                optest::Image source = in;
                optest::Image out(in.width, in.height);
                EXPECT_EQ(optest::run(k.name, source, out, *owned), MP_SUCCESS);
                EXPECT_EQ(source, in) << "the source was written";
            }
        }
    }
    EXPECT_EQ(walked, 12);
}

// ---- The kernel rows against the catalogue, the OpenCL program and the test and benchmark sources

std::vector<MP_KernelEntry> allRows()
{
    std::vector<MP_KernelEntry> rows;
    for (int i = 0; i < MP_GetKernelTableSize(); ++i)
        rows.push_back(MP_GetKernelTableEntry(i));
    return rows;
}

TEST(KernelRows, EveryNameBelongsToOneFamily)
{
    std::map<std::string, int> families;
    for (int s = 0; s < MP_kernelSectionCount; ++s) {
        for (int i = 0; i < MP_kernelSections[s].count; ++i) {
            const std::string name = MP_kernelSections[s].entries[i].name;
            EXPECT_EQ(families.count(name), 0u) << name << " is listed by families " << families[name] << " and " << s;
            families[name] = s;
        }
    }
}

// The record's blocks follow the catalogue's element order, so the combo (the layer control) and the
// geometry element of an entry sit in the blocks its kernel's row names.
TEST(KernelRows, LayerAndGeometryBlocksAreWhereTheCatalogueHasThem)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel.toStdString());
        int block = 0, layer = -1, geometry = -1;
        for (const QString& kind : kKinds) {
            auto it = e.elements.find(kind);
            const int n = it == e.elements.end() ? 0 : static_cast<int>(it->second.size());
            if (kind == "combo" && n > 0)
                layer = block;
            if (kind == "geometry" && n > 0)
                geometry = block;
            block += n;
        }
        const QByteArray kernel = e.kernel.toLatin1();
        const MP_KernelBlocks blocks = MP_GetKernelBlocks(kernel.constData());
        EXPECT_EQ(blocks.layer, layer);
        EXPECT_EQ(blocks.geometry, geometry);
    }
}

// Every kernel of the program has a row and is guarded by its own CL_DISABLE_Pixel switch, and every
// switch the program tests names a row, so a row that switches its twin off does leave it out.
TEST(KernelRows, OpenCLKernelsAndSwitchesNameRows)
{
    QFile file(":/kernels/MP_calc.cl");
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no embedded OpenCL program";
    const QString source = QString::fromUtf8(file.readAll());
    const QRegularExpression guardedRe(R"(#ifndef\s+CL_DISABLE_Pixel(\w+)\s*\n\s*(?:__kernel|kernel)\s+void\s+(\w+)\s*\()");
    const QRegularExpression kernelRe(R"((?:__kernel|kernel)\s+void\s+(\w+)\s*\()");
    const QRegularExpression switchRe(R"(CL_DISABLE_Pixel(\w+))");
    std::set<std::string> guarded;
    for (auto it = guardedRe.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ("MP_calcPixel" + m.captured(1).toStdString(), m.captured(2).toStdString());
        guarded.insert(m.captured(2).toStdString());
    }
    for (auto it = kernelRe.globalMatch(source); it.hasNext();) {
        const std::string name = it.next().captured(1).toStdString();
        EXPECT_NE(MP_FindKernelRow(name.c_str()), nullptr) << name;
        EXPECT_TRUE(guarded.count(name)) << name << " has no CL_DISABLE_Pixel switch of its own";
    }
    for (auto it = switchRe.globalMatch(source); it.hasNext();) {
        const std::string name = "MP_calcPixel" + it.next().captured(1).toStdString();
        EXPECT_NE(MP_FindKernelRow(name.c_str()), nullptr) << "the switch of " << name << " names no row";
    }
}

// The text of every source file below folder, joined.
QString sourcesBelow(const QString& folder)
{
    QString text;
    QDirIterator it(folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}

// A kernel with a driver is named by a test (tests/) and by a benchmark case (bench/).
TEST(KernelRows, EveryDriverHasATestAndABenchmarkCase)
{
    const QString root = QStringLiteral(QUORREL_SOURCE_DIR);
    const QString tests = sourcesBelow(root + "/tests");
    const QString bench = sourcesBelow(root + "/bench");
    ASSERT_FALSE(tests.isEmpty());
    ASSERT_FALSE(bench.isEmpty());
    for (const MP_KernelEntry& row : allRows()) {
        if (!row.driver)
            continue;
        const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(QLatin1String(row.name)));
        EXPECT_TRUE(tests.contains(named)) << row.name << " is named by no test";
        EXPECT_TRUE(bench.contains(named)) << row.name << " is named by no benchmark case";
    }
}

// ---- The artwork and structure sections

// The kernel section that holds the kernel named, or -1.
int sectionOf(const char* kernel)
{
    for (int s = 0; s < MP_kernelSectionCount; ++s)
        for (int i = 0; i < MP_kernelSections[s].count; ++i)
            if (std::string(MP_kernelSections[s].entries[i].name) == kernel)
                return s;
    return -1;
}

// Every artwork and structure kernel with a driver is listed in the catalogue (but the two reached only by
// name) and runs at its defaults on a single pixel, a 7 x 3 and a 64 x 48 image, in place and out of place.
TEST(OperatorCatalogue, EveryArtworkAndStructureDriverRunsAtItsDefaultsWithSyntheticTextures)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const std::map<std::string, const Entry*> byKernel = indexByKernel(entries);
    const std::set<std::string> unlisted = {"MP_calcPixelSinePlasma", "MP_calcPixelAddMicroStructure"};
    const ScopedSyntheticTextures textures;
    int drivers = 0;
    for (const char* family : {"artwork", "structure"}) {
        const char* first = std::string(family) == "artwork" ? "MP_calcPixelMandelbrot" : "MP_calcPixelFlash";
        const int section = sectionOf(first);
        ASSERT_GE(section, 0) << family;
        for (int i = 0; i < MP_kernelSections[section].count; ++i) {
            const MP_KernelEntry& k = MP_kernelSections[section].entries[i];
            if (!k.driver)
                continue;
            SCOPED_TRACE(k.name);
            ++drivers;
            const auto it = byKernel.find(k.name);
            if (unlisted.count(k.name)) {
                EXPECT_EQ(it, byKernel.end());
                continue;
            }
            ASSERT_NE(it, byKernel.end()) << "no catalogue entry";
            for (const auto& [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{64, 48}}) {
                const optest::Image in = optest::randomImage(w, h, 31);
                auto params = defaultsOf(*it->second);
                params->previewscalingfactor = 1.0f;
                params->unit_kernel_multiplier = 1.0f;
                params->loopstep = 1;
                params->cpu_loopstep_mulitplier = 11.0f;
                MP_calcKernelWidths(20, params.get());
                auto again = std::make_unique<MP_Params>(*params);
                optest::Image source = in;
                optest::Image out(w, h);
                EXPECT_EQ(optest::run(k.name, source, out, *params), MP_SUCCESS) << w << "x" << h;
                EXPECT_EQ(source, in) << "the source was written";
                EXPECT_EQ(optest::run(k.name, source, source, *again), MP_SUCCESS) << w << "x" << h;
                EXPECT_EQ(source, out) << "in place differs from out of place";
            }
        }
    }
    EXPECT_GT(drivers, 0);
}

// The control blocks each driver reads, kind by kind, are the slots its catalogue entry gives: sliders,
// then lines and positions, then curves and colours, then the layer and the geometry control.
TEST(KernelRows, ArtworkAndStructureBlocksFollowTheCatalogueSlotOrder)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    struct Expected {
        const char* kernel;
        const char* blocks;  // one letter per block: s slider, p position, l line, c colour, k layer, g geometry
    };
    const Expected table[] = {
        {"MP_calcPixelUnderWater", "skg"},       {"MP_calcPixelMandelbrot", "sssssspckg"},
        {"MP_calcPixelOilpaint", "skg"},         {"MP_calcPixelFlash", "sssssslckg"},
        {"MP_calcPixelStructureCloth", "sssskg"}, {"MP_calcPixelStructureLinen", "sssskg"},
        {"MP_calcPixelStructureCrack", "sssskg"}, {"MP_calcPixelStructureStone", "ssssspkg"},
        {"MP_calcPixelStructurePaper", "sssckg"},
    };
    const std::map<QString, char> letter = {{"slider", 's'}, {"position", 'p'}, {"line", 'l'}, {"color", 'c'},
                                            {"spline", 'v'}, {"combo", 'k'},    {"geometry", 'g'}};
    for (const Expected& x : table) {
        SCOPED_TRACE(x.kernel);
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const Entry& e) { return e.kernel == QLatin1String(x.kernel); });
        ASSERT_NE(it, entries.end());
        std::string order;
        for (const QString& kind : kKinds)
            if (auto k = it->elements.find(kind); k != it->elements.end())
                order += std::string(k->second.size(), letter.at(kind));
        EXPECT_EQ(order, x.blocks);
    }
}

// Runs the kernel on a single pixel, a 7 x 3 and a 64 x 48 image of seeded noise: it succeeds and leaves its
// source alone, and where it may run in place it gives there what it gives out of place.
void expectRunsCleanly(const char* kernel, const MP_Params& params, int seed, bool inPlace)
{
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{64, 48}}) {
        const optest::Image in = optest::randomImage(w, h, seed);
        auto first = std::make_unique<MP_Params>(params);
        auto again = std::make_unique<MP_Params>(params);
        optest::Image source = in;
        optest::Image out(w, h);
        EXPECT_EQ(optest::run(kernel, source, out, *first), MP_SUCCESS) << w << "x" << h;
        EXPECT_EQ(source, in) << "the source was written";
        if (!inPlace)
            continue;
        EXPECT_EQ(optest::run(kernel, source, source, *again), MP_SUCCESS) << w << "x" << h;
        EXPECT_EQ(source, out) << "in place differs from out of place";
    }
}

}  // namespace

// ---- The denoise section

// Every kernel of the denoise section has a driver, and each runs without a fault on a single pixel, a
// 7 x 3 and a 64 x 48 image: at its catalogue defaults when the catalogue lists it, otherwise (the passes
// after a tone mapper) on a zeroed record and on one with every element at 0.5; in place it gives what it
// gives out of place, but for the kernels that read their destination as the current image.
TEST(OperatorCatalogue, EveryDenoiseKernelHasADriverThatRunsAtItsDefaults)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const std::map<std::string, const Entry*> byKernel = indexByKernel(entries);
    const int section = sectionOf("MP_calcPixelDeNoiseMinMax");
    ASSERT_GE(section, 0);
    for (int i = 0; i < MP_kernelSections[section].count; ++i) {
        const MP_KernelEntry& k = MP_kernelSections[section].entries[i];
        SCOPED_TRACE(k.name);
        ASSERT_NE(k.driver, nullptr) << "no driver";
        std::vector<std::unique_ptr<MP_Params>> records;
        if (auto it = byKernel.find(k.name); it != byKernel.end()) {
            records.push_back(defaultsOf(*it->second));
        } else {
            records.push_back(optest::newParams());
            records.push_back(optest::newParams());
            for (auto& block : records.back()->p)
                std::fill(block, block + MP_MAX_PARAMETERSETS, 0.5f);
        }
        for (const auto& params : records) {
            params->previewscalingfactor = 1.0f;
            params->unit_kernel_multiplier = 1.0f;
            params->loopstep = 1;
            params->cpu_loopstep_mulitplier = 11.0f;
            MP_calcKernelWidths(20, params.get());
            expectRunsCleanly(k.name, *params, 33, !MP_isOriginalBlendKernel(k.name));
        }
    }
}

// ---- The tone-mapping, AI and HD sections

// Every kernel of these sections has a driver, and each runs without a fault on a single pixel, a 7 x 3 and
// a 64 x 48 image, at its catalogue defaults or on a zeroed record (the network operators with empty
// slots), leaving its source alone; in place it gives what it gives out of place, but for the HDR weight
// operators, whose destination is a weight plane and not an image, and "AI HDRContrast", whose second pass
// reads the source buffer again after its first pass wrote it.
TEST(OperatorCatalogue, EveryToneMappingAIAndHdKernelHasADriverThatRuns)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const std::map<std::string, const Entry*> byKernel = indexByKernel(entries);
    MP_InitLookupTables();
    const std::set<std::string> notInPlace = {"MP_calcPixelAIHDR01", "MP_calcPixelAIHDR02",
                                              "MP_calcPixelAIHDRContrast"};
    for (const char* member : {"MP_calcPixelTMiterbrillance", "MP_calcPixelAIJpgArtifacts", "MP_calcPixelDeNoiseHD"}) {
        const int section = sectionOf(member);
        ASSERT_GE(section, 0) << member;
        for (int i = 0; i < MP_kernelSections[section].count; ++i) {
            const MP_KernelEntry& k = MP_kernelSections[section].entries[i];
            SCOPED_TRACE(k.name);
            ASSERT_NE(k.driver, nullptr) << "no driver";
            const auto it = byKernel.find(k.name);
            auto params = it != byKernel.end() ? defaultsOf(*it->second) : optest::newParams();
            params->previewscalingfactor = 1.0f;
            params->unit_kernel_multiplier = 1.0f;
            params->loopstep = 1;
            params->cpu_loopstep_mulitplier = 11.0f;
            params->kernel_exponent = 4.0f;
            MP_calcKernelWidths(20, params.get());
            expectRunsCleanly(k.name, *params, 35, notInPlace.count(k.name) == 0);
        }
    }
}

// ---- A cancelled run

// The engine's cancel flag, up for one scope and down again at its end whatever the scope's checks found.
class ScopedCancel {
public:
    ScopedCancel() { MP_UI_SetCancelCalculation(1); }
    ~ScopedCancel() { MP_UI_SetCancelCalculation(0); }
    ScopedCancel(const ScopedCancel&) = delete;
    ScopedCancel& operator=(const ScopedCancel&) = delete;
};

// The analog grains' textures (slots 900..917) as 16-bit noise for one scope; without them those drivers
// pass the picture through and run no passes.
class ScopedGrainTextures {
public:
    ScopedGrainTextures()
    {
        uint32_t seed = 7;
        for (int slot = kFirst; slot < kEnd; ++slot)
            optest::setNoiseTexture(slot, 64, 64, 6, seed);
    }
    ~ScopedGrainTextures()
    {
        for (int slot = kFirst; slot < kEnd; ++slot)
            MP_UI_FreeTexture(slot);
    }

private:
    static constexpr int kFirst = 900;
    static constexpr int kEnd = 918;
};

// Drivers that start bands through launchers that give no code (MP_FrameRunRows, MP_MT_RunBands, task
// loops of their own): after a cancel they return MP_SUCCESS over a partial destination, and only the
// dispatcher's check reports the cancel for them. A driver mended to report its cancel leaves this list.
const std::set<std::string> kCancelUnreported = {
    "MP_calcPixelAIArtwork2", "MP_calcPixelAIArtwork5", "MP_calcPixelAIArtwork6", "MP_calcPixelAIArtwork9",
    "MP_calcPixelAIBlueShadow", "MP_calcPixelAIColorAge", "MP_calcPixelAIColorBalance", "MP_calcPixelAICompress",
    "MP_calcPixelAIDayToNight", "MP_calcPixelAIDeHaze", "MP_calcPixelAIDenoise", "MP_calcPixelAIDetails",
    "MP_calcPixelAIFairytale", "MP_calcPixelAIGlamour", "MP_calcPixelAIHDRContrast", "MP_calcPixelAIJpgArtifacts",
    "MP_calcPixelAILandscapeAutumn", "MP_calcPixelAILandscapeBW2Col", "MP_calcPixelAILandscapeIRPurple",
    "MP_calcPixelAILandscapeSunset", "MP_calcPixelAILandscapeWinter", "MP_calcPixelAIMDSharpen",
    "MP_calcPixelAIMicrodetails", "MP_calcPixelAIOptimize", "MP_calcPixelAISharpen", "MP_calcPixelAISunlight",
    "MP_calcPixelBWcorrection", "MP_calcPixelC64", "MP_calcPixelDeNoiseAIQ1", "MP_calcPixelDeNoiseAIQ2",
    "MP_calcPixelDeNoiseAIQ3", "MP_calcPixelDeNoiseAIQ4", "MP_calcPixelDynamicLuminance", "MP_calcPixelFastHDRabsdist",
    "MP_calcPixelFastHDRdistance", "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy",
    "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRrgrbgb", "MP_calcPixelGradationHSLLagrange",
    "MP_calcPixelGradationHSVLagrange", "MP_calcPixelGradationLagrange", "MP_calcPixelHDRaverage",
    "MP_calcPixelHDRdetail", "MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",
    "MP_calcPixelHDRfocusstackmce", "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackpsflum",
    "MP_calcPixelHDRfocusstackpsfrgb", "MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackpyramidmse",
    "MP_calcPixelHDRfocusstackpyramidrgb", "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackvar", "MP_calcPixelHDRlinear", "MP_calcPixelHDRloglinear", "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRrgbdetail", "MP_calcPixelHDRsatlig",
    "MP_calcPixelHistogramEqualize", "MP_calcPixelKernelRGBSharpen", "MP_calcPixelKernelSharpen",
    "MP_calcPixelLocalKernelSharpen", "MP_calcPixelManualRGBpoint", "MP_calcPixelMaskArtifacts",
    "MP_calcPixelMaskChannelB", "MP_calcPixelMaskChannelG", "MP_calcPixelMaskChannelR", "MP_calcPixelMaskColor",
    "MP_calcPixelMaskDetail", "MP_calcPixelMaskExpVignette", "MP_calcPixelMaskGradation", "MP_calcPixelMaskGradient",
    "MP_calcPixelMaskGrass", "MP_calcPixelMaskHighlights", "MP_calcPixelMaskLuminance", "MP_calcPixelMaskMidtones",
    "MP_calcPixelMaskMinMax", "MP_calcPixelMaskNonDetail", "MP_calcPixelMaskProtectSkin", "MP_calcPixelMaskSaturation",
    "MP_calcPixelMaskShadows", "MP_calcPixelMaskSkin", "MP_calcPixelMaskSky", "MP_calcPixelMaskVignette",
    "MP_calcPixelRain", "MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture", "MP_calcPixelWeighedBW",
    "MP_calcPixelautomaticbwpoint", "MP_calcPixelbwpoint", "MP_calcPixelmanualbwpoint", "MP_calcPixelpercentbwpoint",
};

// A driver that finds the cancel flag up returns MP_CANCELLED, or it finished anyway: then it returns what
// it returns without the flag, over the same destination. A success over a half-written destination would
// let the caller take a partial result for a whole one. Every driver runs directly (the dispatcher's own
// check would hide the driver's answer), out of place over a destination that holds noise, on its
// catalogue defaults when it is listed and on a record with every element at 0.5. The cancelled run comes
// first, so that a scratch image copied at the end cannot still hold the finished result.
TEST(KernelRows, CancelledDriverReportsTheCancelOrAFinishedResult)
{
    QString error;
    const std::vector<Entry> entries = readCatalogue(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const std::map<std::string, const Entry*> byKernel = indexByKernel(entries);
    const ScopedSyntheticTextures textures;
    const ScopedGrainTextures grains;
    MP_InitLookupTables();
    const optest::Image in = optest::randomImage(23, 17, 8);
    const optest::Image noise = optest::randomImage(23, 17, 9);
    int cancelled = 0;
    for (const MP_KernelEntry& row : allRows()) {
        if (!row.driver || kCancelUnreported.count(row.name))
            continue;
        SCOPED_TRACE(row.name);
        std::vector<std::unique_ptr<MP_Params>> records;
        if (auto it = byKernel.find(row.name); it != byKernel.end())
            records.push_back(defaultsOf(*it->second));
        records.push_back(optest::newParams());
        for (auto& block : records.back()->p)
            std::fill(block, block + MP_MAX_PARAMETERSETS, 0.5f);
        for (const auto& params : records) {
            params->previewscalingfactor = 1.0f;
            params->unit_kernel_multiplier = 1.0f;
            params->loopstep = 1;
            params->cpu_loopstep_mulitplier = 11.0f;
            params->kernel_exponent = 4.0f;
            MP_calcKernelWidths(20, params.get());
            // Each run on its own copy of the record and the source.
            const auto runOnce = [&](optest::Image& out) {
                auto record = std::make_unique<MP_Params>(*params);
                optest::Image source = in;
                prepareMaskSet(row.name, in.width, in.height);
                return row.driver(in.width, in.height, source.data(), out.data(), 6, 6, record.get());
            };
            optest::Image out = noise;
            int result = 0;
            {
                const ScopedCancel cancel;
                result = runOnce(out);
            }
            optest::Image finished = noise;
            const int plain = runOnce(finished);
            if (result == MP_CANCELLED) {
                ++cancelled;
                continue;
            }
            EXPECT_EQ(result, plain);
            EXPECT_TRUE(out == finished) << "reported " << result << " over a destination that is not the finished one";
        }
    }
    MP_UI_FreeMaskBuffers(1);
    EXPECT_GT(cancelled, 0);
    for (const std::string& name : kCancelUnreported)
        EXPECT_NE(MP_FindKernelDriver(name.c_str()), nullptr) << name << " names no driver";
}
