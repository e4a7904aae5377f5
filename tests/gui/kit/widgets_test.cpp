// Opacity widgets, label bases, style colour lookups, lines and section frames.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "gui/kit/frames.h"
#include "gui/kit/labels.h"
#include "gui/kit/opacity.h"
#include "kit_test_support.h"

using kit_test::StyleScope;

namespace {

// Looks for an exact match of red, green and blue; alpha is masked out on both sides. A pixel
// blended with its surroundings therefore does not count as a hit.
bool ContainsColor(const QImage& image, QRgb color)
{
    // One known format gives the mask the same meaning whatever format the grabbed image has.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if ((argb.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) return true;
    return false;
}

}  // namespace

TEST(CBaseLabel, InnerRectNeedsRoomForTheFrame)
{
    GUI::CBaseLabel label;
    label.resize(10, 10);
    label.SetFrameWidth(5.0f);
    // A frame of 5 on both sides uses up the 10 pixels, so the result is an empty rectangle at the
    // origin. With 4, 10 - 2 * 4 leaves 2 pixels, starting at (4, 4).
    EXPECT_EQ(label.GetInnerRect(), QRectF(0, 0, 0, 0));
    label.SetFrameWidth(4.0f);
    EXPECT_EQ(label.GetInnerRect(), QRectF(4, 4, 2, 2));
    // Negative widths are stored as 0, in the float and the integer label alike.
    label.SetFrameWidth(-1.0f);
    EXPECT_EQ(label.GetFrameWidth(), 0.0f);

    GUI::iCBaseLabel ilabel;
    ilabel.resize(10, 10);
    ilabel.SetFrameWidth(-3);
    EXPECT_EQ(ilabel.GetFrameWidth(), 0);
    EXPECT_EQ(ilabel.GetInnerRect(), QRect(0, 0, 10, 10));
    ilabel.SetFrameWidth(5);
    EXPECT_TRUE(ilabel.GetInnerRect().isNull());
    ilabel.SetFrameWidth(4);
    EXPECT_EQ(ilabel.GetInnerRect(), QRect(4, 4, 2, 2));
}

TEST(LabelMapping, PositionsBecomeClampedFractions)
{
    QWidget widget;
    widget.resize(200, 100);
    EXPECT_EQ(GUI::MapToRelativeF(&widget, QPointF(50, 25)), QPointF(0.25, 0.25));
    // 500 / 200 would be 2.5 and -7 / 100 is negative; each axis is clamped to 0..1 on its own.
    EXPECT_EQ(GUI::MapToRelativeF(&widget, QPointF(500, -7)), QPointF(1.0, 0.0));
    EXPECT_EQ(GUI::MapToRelativeF(&widget, QPoint(100, 100)), QPointF(0.5, 1.0));
    EXPECT_EQ(GUI::MapToRelative(&widget, QPoint(100, 50)), QPointF(0.5, 0.5));
    EXPECT_EQ(GUI::MapToRelative(&widget, QPoint(-4, 400)), QPointF(0.0, 1.0));
    // A widget without extent would mean dividing by zero; both functions answer (0, 0) instead.
    widget.resize(0, 0);
    EXPECT_EQ(GUI::MapToRelativeF(&widget, QPointF(3, 3)), QPointF(0, 0));
    EXPECT_EQ(GUI::MapToRelative(&widget, QPoint(3, 3)), QPointF(0, 0));
}

TEST(LabelMapping, PixmapRectangles)
{
    QLabel label;
    // Without a pixmap there is no rectangle to report, and the functions must cope with that.
    EXPECT_TRUE(GUI::GetPixmapRect(&label).isNull());
    EXPECT_EQ(GUI::GetPixmapRectF(&label), QRectF(0, 0, 0, 0));
    QPixmap pixmap(30, 20);
    // A new QPixmap has undefined content until it is filled.
    pixmap.fill(Qt::white);
    label.setPixmap(pixmap);
    EXPECT_EQ(GUI::GetPixmapRect(&label), QRect(0, 0, 30, 20));
    EXPECT_EQ(GUI::GetPixmapRectF(&label), QRectF(0, 0, 30, 20));
}

TEST(StyleColours, LookupsFollowTheStyle)
{
    StyleScope style(0);
    EXPECT_EQ(GUI::CBaseLabel::BackgroundColor(), QColor(0x23, 0x22, 0x28));
    EXPECT_EQ(GUI::StyleBackgroundColor(), QColor(0x23, 0x22, 0x28));
    EXPECT_EQ(GUI::CBaseLabel::BackgroundColor2(), QColor(0x2c, 0x2a, 0x32));
    // Starts as true, so that the false below can only come from the lookup. The name exists but
    // holds a size and not a colour, and the lookup then returns black.
    bool ok = true;
    EXPECT_EQ(GUI::StyleColorOf(QStringLiteral("STYLE_FONTSIZEMENU"), &ok), QColor(Qt::black));  // "17px"
    EXPECT_FALSE(ok);
}

TEST(CBaseLabel, DrawFrameOutlinesTheContentsInTheBorderColour)
{
    StyleScope style(0);
    QWidget widget;
    widget.resize(20, 12);
    QImage image(20, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painting before the image's pixels are read.
        QPainter painter(&image);
        GUI::CBaseLabel::DrawFrame(&widget, &painter);
    }
    const QRgb border = qRgb(0x16, 0x15, 0x19);
    EXPECT_EQ(image.pixel(0, 0), border);
    // (19, 11) is the last pixel of a 20 x 12 image, so the right and bottom edges are drawn
    // inside the widget. The white centre further down shows that the frame is not filled.
    EXPECT_EQ(image.pixel(19, 11), border);
    EXPECT_EQ(image.pixel(10, 0), border);
    EXPECT_EQ(image.pixel(10, 6), qRgb(255, 255, 255));
}

TEST(COpacityLabel, PaintsTextOnlyAndTakesItsPendingSheetAtShow)
{
    GUI::COpacityLabel label;
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::red);
    label.setPixmap(pixmap);
    label.resize(40, 40);
    // With a white background, red could only come from the pixmap.
    label.setStyleSheet(QStringLiteral("background: white;"));
    EXPECT_FALSE(ContainsColor(label.grab().toImage(), qRgb(255, 0, 0)));

    // The pending sheet is only kept here; the current one stays in force until the label is
    // shown. show() delivers its event directly, so the new sheet can be checked without running
    // an event loop.
    label.SetPendingStyleSheet(QStringLiteral("QLabel { color: #00ff00; }"));
    EXPECT_EQ(label.styleSheet(), QStringLiteral("background: white;"));
    label.show();
    EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel { color: #00ff00; }"));
    EXPECT_EQ(label.GetOpacity(), 1.0f);
}

TEST(COpacityPushButton, InvisibleAtOpacityZero)
{
    QWidget parent;
    // White parent, red button: red in a grab of the parent means that the button was painted.
    parent.setStyleSheet(QStringLiteral("QWidget { background: #ffffff; }"
                                        "QPushButton { background: #ff0000; border: none; }"));
    GUI::COpacityPushButton button(&parent);
    button.resize(30, 20);
    parent.resize(30, 20);
    // Proves first that the red is visible at full opacity; without this, the check at opacity 0
    // could pass for a button that never paints.
    EXPECT_TRUE(ContainsColor(parent.grab().toImage(), qRgb(255, 0, 0)));
    button.SetOpacity(0.0f);
    EXPECT_FALSE(ContainsColor(parent.grab().toImage(), qRgb(255, 0, 0)));
}

TEST(SectionFrames, SheetsAreExpandedAtEveryShow)
{
    StyleScope style(0);
    GUI::CLine line;
    GUI::CLocalSectionFrame local;
    GUI::CScrollArea bordered(nullptr, true);
    GUI::CScrollArea plain(nullptr, false);
    // The area built without a border must come through show() with the sheet it was given.
    plain.setStyleSheet(QStringLiteral("QScrollArea { border: none; }"));
    GUI::CGlobalSectionFrame global;
    for (QWidget* w : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&local), static_cast<QWidget*>(&bordered),
                       static_cast<QWidget*>(&plain)})
        w->show();
    EXPECT_EQ(line.objectName(), QStringLiteral("CLine"));
    // The placeholders are filled with the colours of style 0: 0x2c2a32 is what BackgroundColor2
    // returns above, and 0x161519 is the border that DrawFrame paints.
    EXPECT_EQ(line.styleSheet(), QStringLiteral("#CLine { background-color:#2c2a32; color:#161519; }"));
    EXPECT_EQ(local.styleSheet(), QStringLiteral("#LocalFrame { border: 1px solid; border-color: #161519; }"));
    EXPECT_EQ(bordered.styleSheet(), QStringLiteral("QScrollArea { border: 1px solid; border-color: #161519; }"));
    EXPECT_EQ(plain.styleSheet(), QStringLiteral("QScrollArea { border: none; }"));
    EXPECT_EQ(global.objectName(), QStringLiteral("GlobalFrame"));

    // A new style reaches the widgets at their next show.
    GUI::Style().SetStyle(8, 0, false, 2, QString());
    // A visible widget gets no new show event from show(), so it has to be hidden first for the
    // sheet to be expanded again.
    line.hide();
    line.show();
    local.hide();
    local.show();
    EXPECT_EQ(line.styleSheet(), QStringLiteral("#CLine { background-color:#b0bfbf; color:#899595; }"));
    EXPECT_EQ(local.styleSheet(), QStringLiteral("#LocalFrame { border: 1px solid; border-color: #899595; }"));
}
