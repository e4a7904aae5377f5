// A tool window built from the kit, rendered in two styles: the application sheet, the button state
// colours and the framed sections must reach the pixels. With QUORREL_KIT_SCREENSHOT_DIR set, the
// renderings are also written there as PNG files for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/frames.h"
#include "gui/kit/icons.h"
#include "gui/kit/style.h"
#include "kit_test_support.h"

namespace {

// Stands in for the main window with fixed answers: no host window, the info action checked and a
// short help text. The calls that would change the info dock do nothing, so the dialog under test
// cannot alter these answers.
class DemoHost : public GUI::IDialogHost {
public:
    QWidget* HostWindow() override { return nullptr; }
    bool IsInfoActionChecked() const override { return true; }
    QString InfoDockHtml() const override
    {
        return QStringLiteral("<h3>Schärfen</h3><p>Hebt feine Details hervor. Die Stärke wirkt auf die "
                              "Vorschau und auf das gespeicherte Bild.</p>");
    }
    void HideInfoDock() override {}
    void SetInfoActionChecked(bool) override {}
    void ShowInfoClickedExternal(bool) override {}
};

// Nests a local section frame in a global one and keeps pointers to the widgets the test samples.
// The buttons are children of the dialog, while the group is a plain member, so the group is
// destroyed first, before the QWidget base deletes the buttons.
class KitDemoDialog : public HDRInfoDialog {
public:
    KitDemoDialog()
    {
        setWindowTitle(QStringLiteral("Schärfen"));
        auto* column = new QVBoxLayout();
        m_pMainLayout->addLayout(column);

        auto* global = new GUI::CGlobalSectionFrame(this);
        auto* globalLayout = new QVBoxLayout(global);
        auto* title = new QLabel(QStringLiteral("Details"), global);
        globalLayout->addWidget(title);

        auto* local = new GUI::CLocalSectionFrame(global);
        auto* localLayout = new QVBoxLayout(local);
        sharpen = new GUI::CCheckBox(QStringLiteral("Kanten schärfen"), local);
        sharpen->SetChecked(true, true);
        denoise = new GUI::CCheckBox(QStringLiteral("Rauschen mindern (markiert)"), local);
        denoise->SetMarkingEnabled(true);
        // The reference is unchecked and the box is then checked, so it ends up away from its
        // reference; the test reads this back through IsAtReference().
        denoise->SetReferenceState(false);
        GUI::SetButtonColor(denoise, QColor(0xFF, 0x85, 0x28));
        denoise->SetChecked(true, true);
        localLayout->addWidget(sharpen);
        localLayout->addWidget(denoise);
        localLayout->addWidget(new GUI::CLine(local));

        auto* modes = new QHBoxLayout();
        for (int i = 0; i < 3; ++i) {
            toggles[i] = new GUI::CPushButton(local);
            toggles[i]->setCheckable(true);
            // The toggles carry neither text nor icon, so the pixel at the centre of each shows
            // its fill colour. Adding either one would break the colour checks.
            toggles[i]->setFixedSize(34, 34);
            toggles[i]->ApplyStyle();
            group.AddButton(toggles[i], i);
            modes->addWidget(toggles[i]);
        }
        modes->addStretch();
        // Checked after the loop, when button 1 is already in the group. The test compares it with
        // toggle 0, which stays in the normal state.
        group.SetChecked(1, true);
        localLayout->addLayout(modes);
        globalLayout->addWidget(local);
        column->addWidget(global);

        auto* buttons = new QHBoxLayout();
        help = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("help")), QStringLiteral("Hilfe"), this);
        ok = new GUI::CPushButton(QStringLiteral("OK"), this);
        ok->ApplyStyle();
        cancel = new GUI::CPushButton(QStringLiteral("Abbrechen"), this);
        setRedButtonStyle(cancel);
        buttons->addWidget(help);
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        column->addLayout(buttons);
        createInfoArea();
    }

    GUI::CCheckBox* sharpen = nullptr;
    GUI::CCheckBox* denoise = nullptr;
    GUI::CPushButton* toggles[3] = {};
    GUI::CPushButton* help = nullptr;
    GUI::CPushButton* ok = nullptr;
    GUI::CPushButton* cancel = nullptr;
    GUI::CButtonGroup group{false};
};

// The colour at the middle of a child, looked up in a rendering of top. The mask drops the alpha
// byte, so expected values need the same mask: qRgb(61, 72, 64) is 0xFF3D4840 and compares as
// 0x3D4840.
QRgb CentreOf(const QImage& image, const QWidget* child, const QWidget* top)
{
    const QPoint c = child->mapTo(top, child->rect().center());
    return image.pixel(c) & 0xFFFFFF;
}

}  // namespace

TEST(KitDialog, RendersTheStyleInTwoStyles)
{
    GUI::InstallIconTheme();
    ASSERT_FALSE(QIcon::fromTheme(QStringLiteral("help")).isNull());
    DemoHost host;
    // The host is a local object, so it has to outlive the dialogs created below and is
    // unregistered at the end of the test.
    GUI::SetDialogHost(&host);
    // The normal toggle colour differs between the two styles, while the checked colour is the
    // same in both and is written out in the check itself.
    const struct {
        int code;
        QRgb toggleNormal;
    } styles[] = {{0, qRgb(61, 72, 64)}, {8, qRgb(140, 160, 149)}};
    for (const auto& s : styles) {
        // Declared before the dialog, so the dialog is destroyed while its style is still in force
        // and the old style comes back afterwards.
        kit_test::StyleScope style(s.code);
        KitDemoDialog dialog;
        ASSERT_TRUE(GUI::Style().setStyleSheetFromCSS(&dialog));
        dialog.show();
        // Lets the pending show, layout and paint events run before the picture is taken.
        QApplication::processEvents();
        const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);

        EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, GUI::StyleColorOf(QStringLiteral("STYLE_BACKGROUND")).rgb() & 0xFFFFFF);
        EXPECT_EQ(CentreOf(image, dialog.toggles[1], &dialog), qRgb(111, 143, 111) & 0xFFFFFF);  // checked
        EXPECT_EQ(CentreOf(image, dialog.toggles[0], &dialog), s.toggleNormal & 0xFFFFFF);
        EXPECT_EQ(dialog.group.CheckedId(), 1);
        // The button was created with an icon and the text "Hilfe"; the two leading spaces are
        // added by the button.
        EXPECT_EQ(dialog.help->text(), QStringLiteral("  Hilfe"));
        EXPECT_FALSE(dialog.denoise->IsAtReference());
        EXPECT_TRUE(dialog.InfoBrowser()->isVisible());

        const QByteArray dir = qgetenv("QUORREL_KIT_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/kit_dialog_style%1.png").arg(s.code));
        dialog.reject();
    }
    GUI::SetDialogHost(nullptr);
}
