/*
 * Keeps up to 500 stencils in a fixed array and edits them in place, so adding, sorting, deleting
 * and importing all leave the used slots packed from 0 upward. Selection and hover are flags on
 * each slot's two handles, and the searches return the first match. Editing neither enforces the
 * limits nor refreshes the flat arrays: a caller changes the pool, runs ClampAll with the image
 * size, then BuildArrays. Export and Import pass each record through QSettings groups, where every
 * value that cannot be used falls back to the one already in the record.
 */
#include "ui/painters/stencils.h"
#include "platform/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Clamped into the interval the two bounds span, whichever is larger.
float ClampSpan(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

// A missing key yields the present value through the default. The finite check is separate because
// text such as "nan" or "inf" converts with ok set, and a NaN would spoil later comparisons and
// clamps.
void ReadFloat(QSettings& settings, const char* key, float& value)
{
    bool ok = false;
    const float read = settings.value(QLatin1String(key), value).toFloat(&ok);
    if (ok && std::isfinite(read)) value = read;
}

void ReadPoint(QSettings& settings, const char* key, QPointF& value)
{
    const QVariant read = settings.value(QLatin1String(key), value);
    // The type is tested first because toPointF turns any other type into (0, 0), which is finite
    // and would pass as a real position.
    if (read.metaType().id() != QMetaType::QPointF && read.metaType().id() != QMetaType::QPoint) return;
    const QPointF p = read.toPointF();
    if (std::isfinite(p.x()) && std::isfinite(p.y())) value = p;
}

}  // namespace

// ---- Record

void SStencilData::Save(QSettings& settings) const
{
    settings.setValue(QStringLiteral("bFindBestMatch"), bFindBestMatch);
    settings.setValue(QStringLiteral("fRadiusRel"), fRadiusRel);
    settings.setValue(QStringLiteral("fOpacity"), fOpacity);
    settings.setValue(QStringLiteral("fPntDstPosRel"), fPntDstPosRel);
    settings.setValue(QStringLiteral("fPntSrcPosRel"), fPntSrcPosRel);
}

void SStencilData::Load(QSettings& settings)
{
    bFindBestMatch = settings.value(QStringLiteral("bFindBestMatch"), bFindBestMatch).toBool();
    ReadFloat(settings, "fRadiusRel", fRadiusRel);
    ReadFloat(settings, "fOpacity", fOpacity);
    ReadPoint(settings, "fPntDstPosRel", fPntDstPosRel);
    ReadPoint(settings, "fPntSrcPosRel", fPntSrcPosRel);
}

float SStencilData::RadiusFromFraction(float fraction)
{
    // Fraction 0.5 gives 0.009 + 0.0205 = 0.0295. The outer clamp catches float rounding at
    // fraction 1, where the sum may land just beside kMaxRadius.
    return std::clamp(kMinRadius + 0.041f * std::clamp(fraction, 0.0f, 1.0f), kMinRadius, kMaxRadius);
}

// Inverse of RadiusFromFraction: the default radius 0.025 gives 0.016 / 0.041, about 0.39. Radii
// out of range land on the ends 0 or 1.
float SStencilData::FractionFromRadius(float radius)
{
    return std::clamp((std::clamp(radius, kMinRadius, kMaxRadius) - kMinRadius) / 0.041f, 0.0f, 1.0f);
}

// ---- Slot

void CStencilHandle::Reset()
{
    bHovered = bSelected = false;
    // iKind is left alone, so a reset slot still has one destination and one source handle.
    grabOffset = QPointF();
}

void CStencil::Reset()
{
    m_bInUse = false;
    data = SStencilData();
    dst.Reset();
    src.Reset();
}

int CStencil::HoveredHandleKind() const
{
    if (!m_bInUse) return 0;
    if (src.bHovered) return CStencilHandle::eSOURCE;
    if (dst.bHovered) return CStencilHandle::eDESTINATION;
    return 0;
}

void CStencil::Clamp(int width, int height)
{
    if (!m_bInUse) return;
    const float w = float(std::max(width, 1));
    const float h = float(std::max(height, 1));
    const float r = ClampSpan(data.fRadiusRel, SStencilData::kMinRadius, SStencilData::kMaxRadius);
    data.fRadiusRel = r;
    // The largest fraction is that of the last pixel: at width 200 it is 199 / 200 = 0.995, since
    // 1.0 would already lie one pixel outside.
    data.fPntDstPosRel.setX(double(ClampSpan(float(data.fPntDstPosRel.x()), 0.0f, (w - 1.0f) / w)));
    data.fPntDstPosRel.setY(double(ClampSpan(float(data.fPntDstPosRel.y()), 0.0f, (h - 1.0f) / h)));
    const float shorter = std::min(w, h);
    // The radius counts in shorter sides, the positions in width and height, so it is converted
    // per axis. For 200 x 100 and r = 0.05 this gives rx = 0.025 and ry = 0.05, which keeps the
    // source within 0.025..0.975 across and 0.05..0.95 down. With r at most 0.05 the two bounds
    // cannot cross.
    const float rx = r * shorter / w;
    const float ry = r * shorter / h;
    data.fPntSrcPosRel.setX(double(ClampSpan(float(data.fPntSrcPosRel.x()), rx, 1.0f - rx)));
    data.fPntSrcPosRel.setY(double(ClampSpan(float(data.fPntSrcPosRel.y()), ry, 1.0f - ry)));
}

// Shifts the destination only and applies no limit, so the centre may leave the image until Clamp
// runs.
void CStencil::MoveByPixels(int dx, int dy, int width, int height)
{
    if (width <= 0 || height <= 0) return;
    data.fPntDstPosRel += QPointF(double(dx) / double(width), double(dy) / double(height));
}

void CStencil::Save(int slot, QSettings& settings) const
{
    // A free slot writes no group at all, and Import therefore finds nothing to read for it.
    if (!m_bInUse) return;
    settings.beginGroup(QStringLiteral("Stencil%1").arg(slot));
    settings.setValue(QStringLiteral("m_bInUse"), true);
    data.Save(settings);
    settings.endGroup();
}

// ---- Pool

CStencilPool::CStencilPool()
{
    ResetStencils();
    // The float arrays have no initialisers, so this first build gives them defined contents.
    BuildArrays();
}

void CStencilPool::ResetStencils()
{
    for (CStencil& s : m_Slots) s.Reset();
}

int CStencilPool::CountInUse() const
{
    return int(std::count_if(m_Slots.begin(), m_Slots.end(), [](const CStencil& s) { return s.m_bInUse; }));
}

int CStencilPool::FirstSelected() const
{
    for (int n = 0; n < eMAX_STENCILS; ++n)
        if (m_Slots[size_t(n)].IsSelected()) return n;
    return -1;
}

int CStencilPool::FirstHovered() const
{
    for (int n = 0; n < eMAX_STENCILS; ++n)
        if (m_Slots[size_t(n)].IsHovered()) return n;
    return -1;
}

SStencilData CStencilPool::StencilData(int slot) const
{
    if (slot >= 0 && slot < eMAX_STENCILS && m_Slots[size_t(slot)].m_bInUse) return m_Slots[size_t(slot)].data;
    return m_Default;
}

void CStencilPool::ClearSelection()
{
    for (CStencil& s : m_Slots)
        if (s.m_bInUse) s.dst.bSelected = s.src.bSelected = false;
}

void CStencilPool::ClearHover()
{
    for (CStencil& s : m_Slots)
        if (s.m_bInUse) s.dst.bHovered = s.src.bHovered = false;
}

int CStencilPool::NewStencil(const SStencilData& templ, const QPointF& position, const std::function<void(int)>& placed)
{
    // Because the used slots are packed, their count is also the index of the first free slot.
    const int n = CountInUse();
    if (n >= eMAX_STENCILS) return n;
    CStencil& slot = m_Slots[size_t(n)];
    slot.Reset();
    slot.data = templ;
    slot.data.fPntDstPosRel = position;
    slot.m_bInUse = true;
    // Runs while the stencil is in use but not yet sorted, so n is valid inside the callback;
    // afterwards only the returned slot is.
    if (placed) placed(n);
    return SortByRadius(n);
}

int CStencilPool::SortByRadius(int follow)
{
    for (int i = 0; i < eMAX_STENCILS - 1; ++i) {
        if (!m_Slots[size_t(i)].m_bInUse) continue;
        for (int j = i + 1; j < eMAX_STENCILS; ++j) {
            if (!m_Slots[size_t(j)].m_bInUse) continue;
            if (m_Slots[size_t(j)].data.fRadiusRel > m_Slots[size_t(i)].data.fRadiusRel) {
                std::swap(m_Slots[size_t(i)], m_Slots[size_t(j)]);
                if (follow == i)
                    follow = j;
                else if (follow == j)
                    follow = i;
            }
        }
    }
    return follow;
}

void CStencilPool::SelectDestination(int slot)
{
    ClearSelection();
    if (slot >= 0 && slot < eMAX_STENCILS && m_Slots[size_t(slot)].m_bInUse) m_Slots[size_t(slot)].dst.bSelected = true;
}

// Steps through the slots with wrap-around, skipping free ones: with three stencils, forward from
// slot 2 runs over the free slots and reaches 0. The 500 steps end on a valid start slot itself,
// so a lone stencil is selected again; an empty pool ends with no selection.
void CStencilPool::SelectOther(int start, bool forward)
{
    int a = start;
    for (int n = 0; n < eMAX_STENCILS; ++n) {
        a += forward ? 1 : -1;
        if (a < 0 || a >= eMAX_STENCILS) a = forward ? 0 : eMAX_STENCILS - 1;
        ClearSelection();
        if (m_Slots[size_t(a)].m_bInUse) {
            m_Slots[size_t(a)].dst.bSelected = true;
            return;
        }
    }
}

bool CStencilPool::DeleteSelected()
{
    const int a = FirstSelected();
    if (a < 0) return false;
    for (int k = a; k < eMAX_STENCILS - 1; ++k) {
        CStencil& slot = m_Slots[size_t(k)];
        const CStencil& next = m_Slots[size_t(k + 1)];
        slot.Reset();
        // Only the record and the in-use flag move down. The handles stay reset, so no selection,
        // hover or grab offset passes to a neighbour.
        slot.data = next.data;
        slot.m_bInUse = next.m_bInUse;
    }
    m_Slots[size_t(eMAX_STENCILS - 1)].Reset();
    // Deleting slot 0 starts the search at 499 and walks down to the last used slot; deleting slot
    // 2 tries slot 1 first. If no stencil remains, nothing is selected.
    int idx = a == 0 ? eMAX_STENCILS - 1 : a - 1;
    for (int n = 0; n < eMAX_STENCILS; ++n) {
        ClearSelection();
        if (m_Slots[size_t(idx)].m_bInUse) {
            m_Slots[size_t(idx)].dst.bSelected = true;
            break;
        }
        idx = idx == 0 ? eMAX_STENCILS - 1 : idx - 1;
    }
    return true;
}

void CStencilPool::MoveStep(int index, int& dx, int& dy)
{
    dx = dy = 0;
    if (index < 0 || index > 11) return;
    static const int kSteps[3] = {1, 5, 10};
    // Index 6 gives 6 / 4 = 1, a step of 5, and 6 % 4 = 2, upward: (0, -5).
    const int step = kSteps[index / 4];
    switch (index % 4) {
    case 0: dx = -step; break;
    case 1: dx = step; break;
    case 2: dy = -step; break;
    default: dy = step; break;
    }
}

bool CStencilPool::MoveSelected(int dx, int dy, int width, int height)
{
    const int a = FirstSelected();
    if (a < 0 || width <= 0 || height <= 0) return false;
    m_Slots[size_t(a)].MoveByPixels(dx, dy, width, height);
    return true;
}

void CStencilPool::ClampAll(int width, int height)
{
    for (CStencil& s : m_Slots) s.Clamp(width, height);
}

const SStencilArrays& CStencilPool::BuildArrays()
{
    // Entries from count on are zeroed, so nothing of a longer earlier list remains. The returned
    // reference is to the member, which the next build overwrites.
    m_Arrays.count = 0;
    std::fill(std::begin(m_Arrays.dstX), std::end(m_Arrays.dstX), 0.0f);
    std::fill(std::begin(m_Arrays.dstY), std::end(m_Arrays.dstY), 0.0f);
    std::fill(std::begin(m_Arrays.srcX), std::end(m_Arrays.srcX), 0.0f);
    std::fill(std::begin(m_Arrays.srcY), std::end(m_Arrays.srcY), 0.0f);
    std::fill(std::begin(m_Arrays.radius), std::end(m_Arrays.radius), 0.0f);
    for (const CStencil& s : m_Slots) {
        if (!s.m_bInUse) continue;
        const uint32_t k = m_Arrays.count++;
        m_Arrays.dstX[k] = float(s.data.fPntDstPosRel.x());
        m_Arrays.dstY[k] = float(s.data.fPntDstPosRel.y());
        m_Arrays.srcX[k] = float(s.data.fPntSrcPosRel.x());
        m_Arrays.srcY[k] = float(s.data.fPntSrcPosRel.y());
        m_Arrays.radius[k] = s.data.fRadiusRel;
    }
    return m_Arrays;
}

CStencilPool::EFileResult CStencilPool::Export(const QString& path) const
{
    // Replaced whole or not at all: a full disk keeps the earlier export.
    const bool written = platform::WriteIniFile(
        path,
        [this](QSettings& settings) {
            settings.setValue(QStringLiteral("VersionMajor"), 1);
            settings.setValue(QStringLiteral("VersionMinor"), 0);
            settings.beginGroup(QStringLiteral("Stencils"));
            // This is the pool's capacity, not the number of stencils in use; Import checks it
            // against its own limit.
            settings.setValue(QStringLiteral("eMAX_STENCILS"), int(eMAX_STENCILS));
            for (int n = 0; n < eMAX_STENCILS; ++n) m_Slots[size_t(n)].Save(n, settings);
            settings.endGroup();
            return true;
        },
        platform::EIniWrite::kReplace);
    return written ? eFILE_OK : eFILE_UNREADABLE;
}

CStencilPool::EFileResult CStencilPool::Import(const QString& path)
{
    const QFileInfo info(path);
    // QSettings reports no error for a file that does not exist, so this has to be tested
    // beforehand.
    if (!info.isFile() || !info.isReadable() || info.size() <= 0) return eFILE_UNREADABLE;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return eFILE_UNREADABLE;
    bool ok = false;
    const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
    settings.value(QStringLiteral("VersionMinor"), -1);
    if (!ok || major != 1) return eFILE_IGNORED;
    settings.beginGroup(QStringLiteral("Stencils"));
    const int count = settings.value(QStringLiteral("eMAX_STENCILS"), 0).toInt(&ok);
    if (!ok || count < 1 || count > eMAX_STENCILS) return eFILE_IGNORED;

    // The groups "Stencil<n>" in the order of their numbers; numbers beyond the pool are ignored.
    std::vector<std::pair<int, QString>> groups;
    const QStringList children = settings.childGroups();
    for (const QString& name : children) {
        if (!name.startsWith(QLatin1String("Stencil"))) continue;
        const QStringView digits = QStringView(name).mid(7);
        // Three digits cover every slot number and keep toInt from overflowing.
        if (digits.isEmpty() || digits.size() > 3) continue;
        if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) continue;
        const int number = digits.toInt();
        if (number < eMAX_STENCILS) groups.emplace_back(number, name);
    }
    // Names in text order put "Stencil10" before "Stencil2", hence the sort by number. Being
    // stable, it keeps "Stencil007" and "Stencil7", both number 7, in their listed order.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Comes after all the checks, so a rejected file leaves the present stencils untouched.
    ResetStencils();
    int slot = 0;
    for (const auto& group : groups) {
        // Different spellings of one number can produce more groups than there are slots.
        if (slot >= eMAX_STENCILS) break;
        CStencil& s = m_Slots[size_t(slot)];
        settings.beginGroup(group.second);
        // A group not in use leaves slot where it is, and the next group fills it: groups 0 and 3
        // in use with 1 switched off end in slots 0 and 1.
        s.m_bInUse = settings.value(QStringLiteral("m_bInUse"), s.m_bInUse).toBool();
        if (s.m_bInUse) {
            s.data.Load(settings);
            ++slot;
        }
        settings.endGroup();
    }
    settings.endGroup();
    return eFILE_OK;
}
