#pragma once
// Shared pieces of the selective painter window's tests: a window over a fake main window holding a
// synthetic picture (grey with a red patch), opened without its modal loop, and the widget point of an
// image pixel in the painting view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "tests/desktop_support.h"
#include "tests/modal_support.h"
#include "tests/model/painter/painter_test_support.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_centralcontrols.h"
#include "ui/painters/sepa_image.h"
#include "ui/painters/sepa_maskcontrols.h"
#include "ui/painters/sepa_maskdisplaycontrols.h"
#include "ui/painters/sepa_paintcontrols.h"
#include "ui/painters/sepa_radar.h"

namespace sepa_test {

// Red patch [100, 200) x [100, 200) on grey.
constexpr int kPatchFirst = 100;
constexpr int kPatchEnd = 200;

inline void PaintRedPatch(painter_test::FakeHost& host, int width)
{
    for (int y = kPatchFirst; y < kPatchEnd; ++y)
        for (int x = kPatchFirst; x < kPatchEnd; ++x) {
            uint16_t* p = host.current.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
            p[0] = 60000;
            p[1] = p[2] = 3000;
        }
    host.series = host.current;
}

// The window takes nine tenths of the style's desktop.
using Desktop = test_support::DesktopSize;

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        m_pDesktop = std::make_unique<Desktop>(QSize(1920, 1080));
        window = std::make_unique<CSelectivePainter>(nullptr);
    }
    void TearDown() override
    {
        window.reset();
        m_pDesktop.reset();
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }

    // A picture of the size (red patch inside when it fits), the window prepared for it and shown.
    void Open(int width, int height, bool show = true)
    {
        host.SetImage(width, height);
        if (width >= kPatchEnd && height >= kPatchEnd) PaintRedPatch(host, width);
        ASSERT_TRUE(window->Init(-1));
        if (show) {
            window->show();
            QApplication::processEvents();
        }
    }
    CSePa_Image* View() const { return window->View(); }
    // Widget point over the middle of image pixel (x, y).
    QPoint PointOf(int x, int y) const
    {
        const QRect d = View()->DisplayedRect();
        const QSize image = View()->DisplayImage().size();
        return QPoint(d.left() + int((x + 0.5) * d.width() / image.width()), d.top() + int((y + 0.5) * d.height() / image.height()));
    }
    void SetMode(int editButton) { window->PaintControls()->OnEdit(editButton); }

    painter_test::FakeHost host;
    std::unique_ptr<Desktop> m_pDesktop;
    std::unique_ptr<CSelectivePainter> window;
};

// The two grey tones of a page thumbnail's placeholder.
inline bool ShowsCheckerboard(const GUI::CPushButton* button)
{
    const QImage shown = button->icon().pixmap(button->iconSize()).toImage();
    const QSize s = shown.size();
    const QColor a = shown.pixelColor(s.width() / 16, s.height() / 16);
    const QColor b = shown.pixelColor(s.width() * 3 / 16, s.height() / 16);
    return a != b && a.red() == a.blue() && b.red() == b.blue();
}

// Texture masks offered besides the composite ones while it lives: the Texture type gets sixteen
// sub-types, ids 200 to 215 (the program's catalogue gives it none). Build the window after it and
// destroy the window before it.
class TextureTypeOffered {
public:
    static constexpr int kFirstId = 200;
    TextureTypeOffered() : m_Saved(CSePa_MaskDescription::sSetIdListsForTests({}))
    {
        CSePa_MaskDescription::IdLists lists = m_Saved;
        for (int i = 0; i < 16; ++i) lists[2].push_back(kFirstId + i);
        CSePa_MaskDescription::sSetIdListsForTests(lists);
    }
    ~TextureTypeOffered() { CSePa_MaskDescription::sSetIdListsForTests(m_Saved); }
    TextureTypeOffered(const TextureTypeOffered&) = delete;
    TextureTypeOffered& operator=(const TextureTypeOffered&) = delete;

private:
    CSePa_MaskDescription::IdLists m_Saved;
};

// The text of the next message box, which is closed.
inline std::shared_ptr<QString> CaptureNextBox()
{
    auto text = std::make_shared<QString>();
    test_support::WhenModal([text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) *text = box->windowTitle() + QStringLiteral("|") + box->text();
        modal->close();
    });
    return text;
}

}  // namespace sepa_test
