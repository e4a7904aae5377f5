#pragma once
// Widgets that paint with an opacity (1.0 = opaque): labels, group boxes and push buttons; the kit's
// opacity slider uses the same base. Only the widget's own painting fades; children are not affected.
#include <QGroupBox>
#include <QLabel>

#include "gui/kit/buttons.h"

namespace GUI {

template <class T>
class COpacityBase : public T {
public:
    using T::T;

    void SetOpacity(float opacity)
    {
        m_fOpacity = opacity;
        this->update();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

// Paints only its text, faded; its pixmap, frame and alignment are not painted. A pending style sheet
// takes effect at the next show.
class COpacityLabel : public COpacityBase<QLabel> {
    Q_OBJECT
public:
    explicit COpacityLabel(const QString& text = QString(), QWidget* parent = nullptr);

    void SetPendingStyleSheet(const QString& sheet) { m_strPendingStyleSheet = sheet; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_strPendingStyleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox> {
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class COpacityPushButton : public COpacityBase<CPushButton> {
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace GUI
