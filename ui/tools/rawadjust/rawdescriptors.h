#pragma once
// Descriptors of the RAW adjust window's controls: which layout item a control is, from which image
// size on it is offered, which value of the parameter set it edits, its integer range, default and
// texts. Three tables (120 sliders, 3 spin boxes, 2 check boxes) are built once with the window and held
// by one value container. Values are stored as fractions of a control's range; the two mapping
// functions below are the one place that converts.
#include <QObject>
#include <QString>
#include <QVarLengthArray>

#include "model/raw_module_data.h"

// Item ids of layout-only entries; 0..127 name controls.
enum ERawModuleItem : int { eITEM_SEPERATOR = 129, eITEM_HEADLINE = 130 };

// Fraction of a control value: (v - min) / (max - min) in single precision, clamped to 0..1; 0 when the
// range is empty.
float RawControlToFraction(int value, int min, int max);
// Control value of a fraction: min + (max - min) * f rounded half away from zero, clamped to min..max.
int RawFractionToControl(float fraction, int min, int max);

struct SRawModuleValueDescBase {
    SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(int item, int minImageSide) : iItem(item), iMinImageSide(minImageSide) {}
    virtual ~SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(const SRawModuleValueDescBase&) = default;
    SRawModuleValueDescBase& operator=(const SRawModuleValueDescBase&) = default;

    // Called when the control carrying the descriptor becomes active.
    virtual void ActivateValue() {}
    // Whether the control suits an image of this full size (0 × 0 when no series is loaded): always
    // without a minimum side, else when the smaller side reaches it.
    bool SuitsImage(int width, int height) const;

    int iItem = -1;
    int iMinImageSide = -1;  // <= 0: no minimum
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase {
    using SRawModuleValueDescBase::SRawModuleValueDescBase;
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase {
    SRawModuleSeperatorDesc() : SRawModuleValueDescBase(eITEM_SEPERATOR, -1) {}
    SRawModuleSeperatorDesc(int height, bool line)
        : SRawModuleValueDescBase(eITEM_SEPERATOR, -1), iHeight(height), bLine(line ? 1 : 0) {}
    int iHeight = 0;
    int bLine = 0;
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase {
    SRawModuleHeadlineDesc() : SRawModuleValueDescBase(eITEM_HEADLINE, -1) {}
    explicit SRawModuleHeadlineDesc(const QString& text) : SRawModuleValueDescBase(eITEM_HEADLINE, -1), strText(text) {}
    QString strText;
};

// A value descriptor over the float or the switch identifiers; activating it marks its value active in
// the content registry, so profiles store it.
template <typename E>
struct SRawModuleValueDesc : SRawModuleValueDescBase {
    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(int item, int minImageSide, E value) : SRawModuleValueDescBase(item, minImageSide), eValue(value) {}
    void ActivateValue() override;
    E eValue = E(-1);
};

template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::ActivateValue();
template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::ActivateValue();

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min, int max, int def)
        : SRawModuleValueDesc(value), iMin(min), iMax(max), iDefault(def) {}
    float DefaultFraction() const { return RawControlToFraction(iDefault, iMin, iMax); }
    int iMin = 0;
    int iMax = 0;
    int iDefault = 0;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& value, bool def)
        : SRawModuleValueDesc(value), bDefault(def) {}
    bool bDefault = false;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
    SRawModuleSliderDesc() = default;
    // Texts in the order title, low, high, unit, gradient, tool tip (not the order of the fields).
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min, int max, int def,
                         const QString& title, const QString& low, const QString& high, const QString& unit,
                         const QString& gradient, const QString& toolTip)
        : SRawModuleValueFloatDesc(value, min, max, def), strGradient(gradient), strTitle(title), strLowText(low),
          strHighText(high), strUnit(unit), strToolTip(toolTip)
    {
    }
    QString strGradient;
    QString strTitle;
    QString strLowText;
    QString strHighText;
    QString strUnit;
    QString strToolTip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int min, int max, int def,
                          const QString& styleSheet, const QString& toolTip)
        : SRawModuleValueFloatDesc(value, min, max, def), strStyleSheet(styleSheet), strToolTip(toolTip)
    {
    }
    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& value, bool def, const QString& title,
                           const QString& toolTip)
        : SRawModuleValueBoolDesc(value, def), strTitle(title), strToolTip(toolTip)
    {
    }
    QString strTitle;
    QString strToolTip;
};

// A table of descriptors; an index outside 0..count-1 gives the default descriptor (item -1), which
// matches no control. Room for 256 in place; grows beyond.
template <typename T>
class CRawModuleDescContainer : public QObject {
public:
    CRawModuleDescContainer() = default;
    void Append(const T& desc) { m_Descs.append(desc); }
    int Count() const { return int(m_Descs.size()); }
    const T& operator[](int index) const { return index >= 0 && index < Count() ? m_Descs[index] : m_Default; }
    const T& Get(int index) const { return (*this)[index]; }
    // First descriptor with the item id, or null.
    const T* FindByItem(int item) const
    {
        for (const T& d : m_Descs)
            if (d.iItem == item) return &d;
        return nullptr;
    }

private:
    T m_Default;
    QVarLengthArray<T, 256> m_Descs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc> {
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    CRawModuleCheckBoxDescContainer();
};

// The three tables, in the order sliders, spin boxes, check boxes.
class CRawModuleValueContainer : public QObject {
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject* parent = nullptr);

    const CRawModuleSliderDescContainer& Sliders() const { return *m_pSliders; }
    const CRawModuleSpinBoxDescContainer& SpinBoxes() const { return *m_pSpinBoxes; }
    const CRawModuleCheckBoxDescContainer& CheckBoxes() const { return *m_pCheckBoxes; }

    // The first slider, else spin box, descriptor with the item id; null when none.
    const SRawModuleValueFloatDesc* FindFloatByItem(int item) const;
    // Item id of the slider or spin box that edits a float identifier; -1 when none.
    int ItemOfFloatValue(int id) const;
    // The parameter set at every descriptor's default: fraction of each float default, each switch's
    // default; header and protect settings as after a reset.
    SRawModuleData DefaultData() const;

private:
    CRawModuleSliderDescContainer* m_pSliders;
    CRawModuleSpinBoxDescContainer* m_pSpinBoxes;
    CRawModuleCheckBoxDescContainer* m_pCheckBoxes;
};
