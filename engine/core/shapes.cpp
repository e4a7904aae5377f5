#include "engine/core/shapes.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

namespace shapes {

// One profile table per shape number, kept across preparations and rebuilt only when the shape's
// profile power, superellipse power or opacity changes (two controls whose shape i agrees share it).
float gProfiles[MP_GEOMETRY_SHAPES][MP_GEOMETRY_PROFILE_SIZE];

struct ProfileKey {
    float power = 0.0f, t = 0.0f, opacity = 0.0f;
    bool valid = false;
};
ProfileKey gProfileKeys[MP_GEOMETRY_SHAPES];

// A shape in working form: reciprocal half-sizes in pixels, centre in pixels, the two powers.
struct Working {
    float factorX, factorY, power, t, opacity, centreX, centreY;
};

struct Shared {
    int width, height, panorama;
    int active[MP_GEOMETRY_SHAPES];   // shapes with direction 1 or 2
    int activeCount;
    int rebuild[MP_GEOMETRY_SHAPES];  // shapes whose profile table is rebuilt
    int rebuildCount;
    Working work[MP_GEOMETRY_SHAPES];
    const MP_Params* params;
};

int bandCount() { return std::min(16, MP_UI_GetThreadCount()); }

int* termsOf(int shape) { return MP_geometry.terms + static_cast<std::ptrdiff_t>(shape) * 2 * MP_geometry.termCapacity; }

// Profile entries [first_row, end_row) of every shape whose table is rebuilt.
void MP_calcGeometryProfileBand(TaskFuncParams t)
{
    const Shared& sh = *static_cast<const Shared*>(t.shared);
    for (int k = 0; k < sh.rebuildCount; ++k) {
        const int s = sh.rebuild[k];
        const Working& w = sh.work[s];
        float* profile = gProfiles[s];
        for (int n = t.first_row; n < t.end_row; ++n)
            profile[n] = MP_twGeometryProfile(n, w.power, w.t, w.opacity);
    }
}

// Column terms for x and row terms for y over [first_row, end_row) of max(width, height), all shapes.
void MP_calcGeometryTermBand(TaskFuncParams t)
{
    const Shared& sh = *static_cast<const Shared*>(t.shared);
    for (int k = 0; k < sh.activeCount; ++k) {
        const int s = sh.active[k];
        const Working& w = sh.work[s];
        int* terms = termsOf(s);
        const int endColumn = std::min(t.end_row, sh.width);
        for (int x = t.first_row; x < endColumn; ++x)
            terms[2 * x] = MP_twGeometryTerm(static_cast<float>(x), w.centreX, w.factorX, w.t, sh.panorama, sh.width);
        const int endRow = std::min(t.end_row, sh.height);
        for (int y = t.first_row; y < endRow; ++y)  // rows never wrap
            terms[2 * y + 1] = MP_twGeometryTerm(static_cast<float>(y), w.centreY, w.factorY, w.t, 0, sh.height);
    }
}

void fillRowList(const int* indices, int count, int y, unsigned char* list, int* listCount)
{
    int n = 0;
    for (int k = 0; k < count; ++k) {
        const int s = indices[k];
        if (termsOf(s)[2 * y + 1] <= MP_GEOMETRY_ONE - 1)
            list[n++] = static_cast<unsigned char>(s);
    }
    *listCount = n;
}

// Per row the additive and subtractive shapes whose row term shows that the row crosses them.
void MP_calcGeometryRowListBand(TaskFuncParams t)
{
    const Shared& sh = *static_cast<const Shared*>(t.shared);
    const MP_Params& p = *sh.params;
    MP_GeometryState& g = MP_geometry;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * MP_GEOMETRY_SHAPES;
        fillRowList(p.geometry_addidx, p.geometry_addam, y, g.addList + at, g.addCount + y);
        fillRowList(p.geometry_subidx, p.geometry_subam, y, g.subList + at, g.subCount + y);
    }
}

// A launch may have been skipped band by band when the user cancelled meanwhile.
bool cancelled() { return MP_UI_GetCancelCalculation() != 0; }

}  // namespace shapes

MP_GeometryState MP_geometry{nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0, shapes::gProfiles};

int MP_allocGeometryBuffers(int width, int height)
{
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    MP_GeometryState& g = MP_geometry;
    const int n = std::max(width, height);
    if (g.termCapacity < n) {
        const size_t bytes = static_cast<size_t>(MP_GEOMETRY_SHAPES) * 2 * static_cast<size_t>(n) * sizeof(int);
        int* terms = static_cast<int*>(std::malloc(bytes));
        if (!terms)
            return MP_OUTOFMEMORY;
        std::free(g.terms);
        g.terms = terms;
        g.termCapacity = n;
    }
    if (g.rowCapacity < height) {
        const size_t rows = static_cast<size_t>(height);
        auto* addList = static_cast<unsigned char*>(std::malloc(rows * MP_GEOMETRY_SHAPES));
        auto* subList = static_cast<unsigned char*>(std::malloc(rows * MP_GEOMETRY_SHAPES));
        auto* addCount = static_cast<int*>(std::malloc(rows * sizeof(int)));
        auto* subCount = static_cast<int*>(std::malloc(rows * sizeof(int)));
        if (!addList || !subList || !addCount || !subCount) {
            std::free(addList);
            std::free(subList);
            std::free(addCount);
            std::free(subCount);
            return MP_OUTOFMEMORY;
        }
        std::free(g.addList);
        std::free(g.subList);
        std::free(g.addCount);
        std::free(g.subCount);
        g.addList = addList;
        g.subList = subList;
        g.addCount = addCount;
        g.subCount = subCount;
        g.rowCapacity = height;
    }
    return MP_SUCCESS;
}

void MP_freeGeometryBuffers()
{
    MP_GeometryState& g = MP_geometry;
    std::free(g.terms);
    std::free(g.addList);
    std::free(g.subList);
    std::free(g.addCount);
    std::free(g.subCount);
    g.terms = nullptr;
    g.addList = g.subList = nullptr;
    g.addCount = g.subCount = nullptr;
    g.termCapacity = 0;
    g.rowCapacity = 0;
}

int MP_prepareGeometry(int width, int height, int control, MP_Params* params)
{
    using namespace shapes;
    if (!params)
        return MP_ZEROPOINTER;
    params->geometry_needed = 0;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    const int rc = MP_allocGeometryBuffers(width, height);
    if (rc != MP_SUCCESS)
        return rc;

    const float* block = params->p[std::clamp(control, 0, MP_MAX_PARAMETER - 1)];
    static Shared sh;  // one operator at a time; the bands read it until the last wait below
    sh.width = width;
    sh.height = height;
    sh.panorama = params->panoramamode != 0 ? 1 : 0;
    sh.activeCount = 0;
    sh.rebuildCount = 0;
    sh.params = params;

    // The record's shape values are read, never rewritten: a record prepared twice (or run through
    // several operators) keeps the values the user interface stored.
    int count = 0;
    for (int i = 0; i < MP_GEOMETRY_SHAPES; ++i) {
        const float* s = block + MP_GEOMETRY_SHAPE_FLOATS * i;
        if (s[0] == 0.0f)
            continue;
        ++count;
        if (s[0] == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = i;
        else if (s[0] == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = i;
        else
            continue;  // an unknown direction counts as in use but acts nowhere

        Working& w = sh.work[i];
        w.factorX = MP_twGeometrySizeFactor(s[1], width);
        w.factorY = MP_twGeometrySizeFactor(s[2], height);
        w.power = MP_twGeometryProfilePower(s[3]);
        w.t = MP_twGeometrySuperellipse(s[4]);
        w.opacity = MP_twUnit(s[5]);
        w.centreX = s[6] * static_cast<float>(width);
        w.centreY = s[7] * static_cast<float>(height);
        sh.active[sh.activeCount++] = i;

        const ProfileKey& key = gProfileKeys[i];
        if (!key.valid || key.power != w.power || key.t != w.t || key.opacity != w.opacity)
            sh.rebuild[sh.rebuildCount++] = i;
    }

    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.shared = &sh;
    const int bands = bandCount();
    if (sh.rebuildCount > 0) {
        for (int k = 0; k < sh.rebuildCount; ++k)
            gProfileKeys[sh.rebuild[k]].valid = false;
        MP_MT_RunBands(MP_calcGeometryProfileBand, tmpl, MP_GEOMETRY_PROFILE_SIZE, bands);
        if (!cancelled()) {
            for (int k = 0; k < sh.rebuildCount; ++k) {
                const Working& w = sh.work[sh.rebuild[k]];
                gProfileKeys[sh.rebuild[k]] = ProfileKey{w.power, w.t, w.opacity, true};
            }
        }
    }
    if (sh.activeCount > 0)
        MP_MT_RunBands(MP_calcGeometryTermBand, tmpl, std::max(width, height), bands);

    if (count > 0)
        MP_MT_RunBands(MP_calcGeometryRowListBand, tmpl, height, bands);
    if (cancelled()) {
        // Some bands never ran: leave nothing that looks prepared.
        params->geometry_addam = 0;
        params->geometry_subam = 0;
        return MP_SUCCESS;
    }
    params->geometry_needed = count;
    return MP_SUCCESS;
}
