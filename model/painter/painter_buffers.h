#pragma once
// The selective painter's buffers: 16-bit samples paired with a small parameter record. Masks are one
// sample per pixel with a mask record (occupied, active, intensity, layer effect), composite images three
// samples per pixel with an image record (occupied). Every mask slot also owns a type record with the
// settings of its mask type (smart mode, placement and toning of the composite image, texture mapping).
//
// "Rel" fields are positions within the range of the control that edits them, 0.0 (minimum) to 1.0
// (maximum); the defaults are the controls' defaults expressed so.
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <exception>
#include <algorithm>
#include <utility>

#include "gui/base/buffers.h"

class QSettings;

// One line of the program's trace on standard output, flushed at once.
void SePa_Trace(const QString& text);

// Record kinds: 0 never stored, 1..6 type records of mask types 0..5, 7..12 brush records, 13..18 mask
// records of mask types 0..5, 19 composite images.
enum ESePa_ParamKind : int {
    eSEPA_KIND_NONE = 0,
    eSEPA_KIND_TYPE_FIRST = 1,
    eSEPA_KIND_PAINT_FIRST = 7,
    eSEPA_KIND_MASK_FIRST = 13,
    eSEPA_KIND_IMAGE = 19,
};

struct SSePa_ParamBase {
    int m_iKind = eSEPA_KIND_NONE;
    int m_iIndex = -1;  // slot within its type; -1 for the whole type or for nothing
    bool m_bInUse = true;

    // The record's settings group (see buffer_files.h); empty for a kind that is never stored.
    QString GroupName(int kindOverride = 0) const;
    // Opens the record's group; false and nothing opened for a kind outside 1..19.
    bool BeginGroup(QSettings* settings, int kindOverride = 0) const;
};

struct SSePa_BufferParam : SSePa_ParamBase {
    bool bOccupied = false;  // holds content that is drawn, stored and transformed

    virtual void Reset() { bOccupied = false; }
    // Write or read the keys into the group the caller has opened; a missing key keeps the field.
    // version: major and minor of the stored data (null: current).
    virtual void SaveData(QSettings* settings) const;
    virtual void LoadData(QSettings* settings, const int* version);

    virtual ~SSePa_BufferParam() = default;
};

struct SSePa_MaskBufferParam final : SSePa_BufferParam {
    bool bActive = false;
    float fIntensityRel = 1.0f;
    int iLayerFX = 0;

    void Reset() override
    {
        SSePa_BufferParam::Reset();
        bActive = false;
        fIntensityRel = 1.0f;
        iLayerFX = 0;
    }
    void SaveData(QSettings* settings) const override;
    // Data of major version 1 kept active, intensity and layer effect of Standard, Composite and Texture
    // masks in the slot's type group; they are read from there.
    void LoadData(QSettings* settings, const int* version) override;
};

struct SSePa_TypeParam : SSePa_ParamBase {
    SSePa_TypeParam() { Reset(); }
    SSePa_TypeParam(int kind, int index)
    {
        m_iKind = kind;
        m_iIndex = index;
        Reset();
    }

    bool bSTD_SmartMode = true;
    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    int iCOM_OriginalWidth = 0;
    int iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    float fCOM_DistortHRel = 0.5f;
    float fCOM_DistortVRel = 0.5f;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_ContrastRel = 0.5f;
    float fCOM_SaturationRel = 0.5f;
    float fCOM_TemperaturRel = 0.35f;
    float fCOM_BalanceRedRel = 0.5f;
    float fCOM_BalanceGrnRel = 0.5f;
    float fCOM_BalanceBluRel = 0.5f;
    float fCOM_BalanceLightRel = 0.5f;
    float fCOM_BalanceShadowRel = 0.5f;
    float fCOM_AspectRel = 0.5f;
    int iTXT_TextureIdx = -1;
    int iTXT_TextureQuality = 0;  // at most 2
    float fTXT_ScaleRel = 0.0f;
    float fTXT_ScaleHRel = 0.5f;
    float fTXT_ScaleVRel = 0.5f;
    float fTXT_OffsetHRel = 0.5f;
    float fTXT_OffsetVRel = 0.5f;
    float fTXT_PerspectiveHRel = 0.5f;
    float fTXT_PerspectiveVRel = 0.5f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ContrastRel = 0.5f;
    float fTXT_GammaRRel = 0.5f;
    float fTXT_GammaGRel = 0.5f;
    float fTXT_GammaBRel = 0.5f;
    float fTXT_ImageStructureRel = 0.2f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.5f;
    float fTXT_ColorSourceRel = 0.5f;

    // Smart mode on, texture quality 0 and every "Rel" field at its default; the image path, the two
    // composite switches, the original size and the chosen texture stay.
    void Reset();
    // Reset plus the fields Reset keeps: a record as new.
    void Clear();
    // True when a setting Reset restores differs: smart mode, texture quality and every "Rel" field
    // (exactly, except the composite temperature, equal within Helper::IsEqual). The picture, the two
    // composite switches, the original size and the chosen texture are not compared.
    bool IsDifferent(const SSePa_TypeParam& other) const;
    // Open, write or read and close the record's own group. LoadData starts from Clear: a missing key
    // takes the default, a missing smart mode turns it off.
    void SaveData(QSettings* settings) const;
    void LoadData(QSettings* settings);
};

class CSePa_ExceptionMasksNotAvailable : public std::exception {
public:
    const char* what() const noexcept override { return "Masks are not available"; }
};

class CSePa_ExceptionImagesNotAvailable : public std::exception {
public:
    const char* what() const noexcept override { return "Images are not available"; }
};

template <class T_BASE>
struct SSePa_Channels;
template <>
struct SSePa_Channels<Helper::CMono16Buffer> {
    static constexpr int kValue = 1;
};
template <>
struct SSePa_Channels<Helper::CRGB48Buffer> {
    static constexpr int kValue = 3;
};

// A Helper image buffer with the painter's parameter record (owned) and overlay flag. The geometry
// copies write into a destination that already has the result's size; each returns false and writes
// nothing when a buffer lacks samples or a size does not fit.
template <class T_BASE, class T_PARAM>
class CSePa_Buffer : public T_BASE {
public:
    using Base = T_BASE;
    using Param = T_PARAM;
    static constexpr int kChannels = SSePa_Channels<T_BASE>::kValue;

    explicit CSePa_Buffer(bool overlay = true) : m_bOverlay(overlay), m_pParam(new T_PARAM) {}
    ~CSePa_Buffer() override
    {
        delete m_pParam;
        m_pParam = nullptr;
        T_BASE::Destroy();
    }
    CSePa_Buffer(const CSePa_Buffer&) = delete;
    CSePa_Buffer& operator=(const CSePa_Buffer&) = delete;

    T_PARAM* GetParam() const { return m_pParam; }
    bool IsOverlay() const { return m_bOverlay; }

    // A block of a non-zero element count and a positive size.
    bool HasData() const
    {
        return this->m_pData != nullptr && this->m_uiCapacity > 0 && this->m_Size.width() > 0 &&
               this->m_Size.height() > 0;
    }
    bool HasSamples() const { return this->m_pData != nullptr && this->m_uiCapacity > 0; }
    // Samples of the current size (not the capacity).
    std::uint64_t SampleCount() const
    {
        return std::uint64_t(std::max(0, this->m_Size.width())) * std::uint64_t(std::max(0, this->m_Size.height())) *
               std::uint64_t(kChannels);
    }
    std::uint64_t ByteCount() const { return SampleCount() * 2; }

    // Size 0 x 0, samples freed, record reset.
    void Empty()
    {
        T_BASE::Destroy();
        m_pParam->Reset();
    }

    // Exchanges the samples (block, capacity, clear state, size) with another buffer; records stay.
    void SwapSamples(CSePa_Buffer& other)
    {
        std::swap(this->m_pData, other.m_pData);
        std::swap(this->m_uiCapacity, other.m_uiCapacity);
        std::swap(this->m_bCleared, other.m_bCleared);
        std::swap(this->m_bUntouched, other.m_bUntouched);
        std::swap(this->m_eClearPolicy, other.m_eClearPolicy);
        std::swap(this->m_Size, other.m_Size);
    }

    // After a block of read content was swapped in: nothing left to clear, the owner's policy kept.
    void SetLoadedPolicy(Helper::EClearPolicy policy)
    {
        this->m_eClearPolicy = policy;
        this->m_bCleared = true;
        this->m_bUntouched = false;
    }

    // Inclusive rectangle inside the buffer; destination of the rectangle's size.
    bool tCrop(const QRect& rect, CSePa_Buffer& destination);
    bool tMirror(CSePa_Buffer& destination);
    bool tFlip(CSePa_Buffer& destination);
    bool tRotateLeft(CSePa_Buffer& destination);   // counter-clockwise
    bool tRotateRight(CSePa_Buffer& destination);  // clockwise
    // Samples freed and created again at the size with the buffer's clear policy; the content is lost.
    void tResize(const QSize& size);

private:
    bool m_bOverlay = true;
    T_PARAM* m_pParam = nullptr;
};

using CSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
using CSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

extern template class CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
extern template class CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;
