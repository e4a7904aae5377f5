#pragma once
// Separator line, scroll area and the framed sections that group controls in docks and tool windows.
// Their sheets are templates expanded at every show, so a style change reaches them at their next show.
#include <QFrame>
#include <QScrollArea>

namespace GUI {

// A horizontal line in the style's box and border colours.
class CLine : public QFrame {
    Q_OBJECT
public:
    explicit CLine(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

// A scroll area that, with border on, wears a one-pixel border in the style's border colour. Without
// border it keeps whatever sheet its owner sets.
class CScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent = nullptr, bool border = false);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bBorder;
};

// A section inside a window: a one-pixel frame in the style's border colour.
class CLocalSectionFrame : public QFrame {
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

// A top-level section; its look (box gradient, border, headline font) comes from the application
// style sheet's QFrame#GlobalFrame rule.
class CGlobalSectionFrame : public QFrame {
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget* parent = nullptr);
};

}  // namespace GUI
