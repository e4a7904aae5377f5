// The selective painter's keyboard shortcuts read from a shortcut file: which actions make shortcuts, on
// which panel, and what each does.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>

#include "app/shortcuts/shortcuts.h"
#include "gui/kit/hidecapsules.h"

using namespace sepa_test;

namespace {

// Each test writes one ini group to a temporary file, has the window build its shortcuts from it,
// looks one up by panel and key sequence and emits its activated() signal directly, so no key
// event or focus is involved. The effect is then read back from the painter or the panels. SetUp
// opens the picture first, because the actions work on a prepared window. The window gets a raw
// pointer to the settings; the base TearDown destroys the window before the fixture's members go,
// so the settings outlive it.
class PainterShortcuts : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Open(400, 300);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The window's shortcuts read from a file whose group holds the lines.
    void Register(const QByteArray& lines)
    {
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("shortcuts.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[SelectivePainter]\n" + lines);
        file.close();
        settings = std::make_unique<CShortcutSettings>(file.fileName());
        window->setupShortcuts(settings.get());
    }
    // The shortcut of the sequence on the panel; null when there is none.
    static QShortcut* On(QWidget* panel, const QKeySequence& keys)
    {
        // Only direct children count, so a hit also proves that the shortcut belongs to this very
        // panel and not to a widget nested in it.
        for (QShortcut* s : panel->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
            if (s->key() == keys) return s;
        return nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<CShortcutSettings> settings;
};

}  // namespace

TEST_F(PainterShortcuts, EmptySequencesMakeNoShortcutAndTheOthersAct)
{
    Register("zoomIn=\nzoomOut=Qt::Key_Minus\nzoom1To1=1\npaintModeAdd=\npaintModeSubtract=S\n"
             "brushOpacityMinus=Qt::Key_Down\n");
    CSePa_PaintControls* paint = window->PaintControls();
    // Three zoom entries are given but zoomIn is empty, which leaves two; on the paint panel
    // paintModeAdd drops out the same way.
    EXPECT_EQ(View()->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly).size(), 2);
    EXPECT_EQ(paint->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly).size(), 2);
    for (QShortcut* s : paint->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(s->context(), Qt::WindowShortcut);

    View()->SetZoom(QPointF(0.5, 0.5), 2.0f);
    Q_EMIT On(View(), QKeySequence(Qt::Key_Minus))->activated();
    // One step out divides the zoom by 1.1: 2.0 becomes about 1.818.
    EXPECT_FLOAT_EQ(View()->Zoom(), 2.0f * 0.9090909f);
    Q_EMIT On(paint, QKeySequence(QStringLiteral("S")))->activated();
    EXPECT_EQ(window->Painter()->GetMode(), 3);
    const float before = paint->SelectedPaintParam()->m_Current.m_fOpacityRel;
    Q_EMIT On(paint, QKeySequence(Qt::Key_Down))->activated();
    EXPECT_LT(paint->SelectedPaintParam()->m_Current.m_fOpacityRel, before);
}

TEST_F(PainterShortcuts, BothMaskOpacityVariantsToggleTheirForcedOpacity)
{
    Register("toggleMaskOpacity=M\n");
    CSePa_MaskDisplayControls* display = window->MaskDisplayControls();
    // The single entry M yields two shortcuts, the plain key for the minimum and the key with
    // Shift for the maximum.
    QShortcut* min = On(display, QKeySequence(QStringLiteral("M")));
    QShortcut* max = On(display, QKeySequence(QStringLiteral("Shift+M")));
    ASSERT_NE(min, nullptr);
    ASSERT_NE(max, nullptr);
    struct Step {
        QShortcut* press;
        float shown;
    };
    // A second press of the same key returns to the ordinary 0.5. Pressing max while min is in
    // force goes straight from 0 to 1, and releasing max gives 0.5 again, not the earlier 0.
    const Step steps[] = {{min, 0.0f}, {min, 0.5f}, {min, 0.0f}, {max, 1.0f}, {max, 0.5f}};
    for (const Step& s : steps) {
        Q_EMIT s.press->activated();
        EXPECT_EQ(display->EffectiveOpacity(), s.shown);
    }
}

TEST_F(PainterShortcuts, PickThenFillSwitchesTheModeThroughTheButtons)
{
    Register("paintModePick=P\npaintModeFill=F\nbrushModeRaycast=Shift+R\nbrushSizeMinusA=[\n");
    CSePa_PaintControls* paint = window->PaintControls();
    Q_EMIT On(paint, QKeySequence(QStringLiteral("P")))->activated();
    EXPECT_EQ(window->Painter()->GetMode(), 6);
    // Button ids and painter modes are numbered differently: button 5 gives mode 6 and button 6
    // gives mode 8, so both are checked.
    EXPECT_EQ(paint->EditGroup()->CheckedId(), 5);
    Q_EMIT On(paint, QKeySequence(QStringLiteral("F")))->activated();
    EXPECT_EQ(window->Painter()->GetMode(), 8);
    EXPECT_EQ(paint->EditGroup()->CheckedId(), 6);

    paint->EditButton(0)->click();  // a paint mode shows the brush-mode buttons
    Q_EMIT On(paint, QKeySequence(QStringLiteral("Shift+R")))->activated();
    EXPECT_TRUE(paint->SelectedPaintParam()->m_Current.m_bRayCastEnabled);
    const float size = paint->SelectedPaintParam()->m_Current.m_fBrushSizeRel;
    Q_EMIT On(paint, QKeySequence(QStringLiteral("[")))->activated();
    EXPECT_LT(paint->SelectedPaintParam()->m_Current.m_fBrushSizeRel, size);
}

TEST_F(PainterShortcuts, NoSettingsRegisterNothing)
{
    // Null settings are accepted and simply leave the panels without shortcuts.
    window->setupShortcuts(nullptr);
    EXPECT_TRUE(window->PaintControls()->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_TRUE(View()->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly).isEmpty());
}
