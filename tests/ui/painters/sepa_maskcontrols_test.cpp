// The mask panel: its width by screen class, building it without a signal, the type and sub-type selection,
// the sub-type context menu (move, rename, activate), the refresh of every control from the selected mask,
// and the storage of the order and name lists (including hand-made files of the older list type and hostile
// values).
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QDataStream>
#include <QDir>
#include <QInputDialog>
#include <QMetaMethod>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "gui/base/exceptions.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/icons.h"
#include "ui/painters/sepa_typelists.h"
#include "ui/shortcuts/shortcutsource.h"

using namespace sepa_test;

namespace {

// Drives the mask panel of a painter window through its slots, buttons, menu and dialogs, and
// checks the mask records, the refreshed controls and the number sent with SigUpdate. Tests
// usually write a record directly and then select its slot, because the panel shows new values
// only after a refresh. Modal dialogs block their caller, so the answer is registered before the
// call that opens them. The storage tests write ini files and load them through QSettings,
// starting from reset lists so that old values cannot pass for loaded ones.
constexpr int kComposite = CSePa_MaskControls::kComposite;

// Lets the tests speak of slots 0, 1, 2 and so on; sGetSubType() turns the slot into the sub-type
// number that a description carries.
CSePa_MaskDescription Composite(int slot) { return CSePa_MaskDescription(kComposite, CSePa_MaskDescription::sGetSubType(kComposite, slot)); }

// The numbers 0 to n - 1, which is the order list of a type after a reset.
QVector<unsigned int> Iota(int n)
{
    QVector<unsigned int> v;
    for (int i = 0; i < n; ++i) v.append(unsigned(i));
    return v;
}

class MaskPanel : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The refresh test compares icons by their theme name, which needs the theme installed.
        GUI::InstallIconTheme();
        panel = window->MaskControls();
    }
    // The record of a composite slot's mask.
    SSePa_MaskBufferParam& Param(int slot) { return *window->Masks()->GetMaskBuffer(Composite(slot))->GetParam(); }
    // Selecting in the container is followed by Update(0), which refreshes the panel. Selecting
    // the current slot again is therefore a valid way to show a changed record.
    void Select(int slot)
    {
        window->Masks()->OnSelectMask(Composite(slot));
        window->Update(0);
    }
    QStringList SelectorTexts() const
    {
        QStringList texts;
        for (int i = 0; i < panel->SubTypeSelector()->count(); ++i) texts << panel->SubTypeSelector()->itemText(i);
        return texts;
    }
    CSePa_MaskControls* panel = nullptr;
};

}  // namespace

TEST_F(MaskPanel, WidthFollowsTheScreenClass)
{
    const struct {
        QSize desktop;
        int width;
    } cases[] = {{{3840, 2160}, 550}, {{2560, 1440}, 450}, {{1920, 1080}, 380}, {{1366, 768}, 380}};
    for (const auto& c : cases) EXPECT_EQ(CSePa_MaskControls::PanelWidth(c.desktop), c.width) << c.desktop.width();
    EXPECT_EQ(panel->width(), 380);
    // The large desktop must be in place before the second window is built, since its panel is
    // expected to have the width of 550 without being shown.
    Desktop large(QSize(3840, 2160));
    CSelectivePainter second(nullptr);
    EXPECT_EQ(second.MaskControls()->width(), 550);
}

namespace {

// Spies on every signal of the first mask panel that takes a child while the filter lives. The panel's
// constructor adds its first child (the gradient dialog) once its own class is in place, so the spies see
// everything it builds after that: the rows, the operations bar, the type stack and the pages.
class PanelSignalSpies : public QObject {
public:
    // A filter on the application sees the events of all its objects, so it can catch a panel that
    // does not exist yet and has no pointer to give.
    PanelSignalSpies() { qApp->installEventFilter(this); }
    CSePa_MaskControls* Panel() const { return m_pPanel; }
    // Each signal's name with its spy.
    const std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>>& Spies() const { return m_Spies; }
    // The first spy with this signal name, or null if the panel has no such signal; callers check
    // before they use it.
    QSignalSpy* Spy(const char* signal) const
    {
        for (const auto& [name, spy] : m_Spies)
            if (name == signal) return spy.get();
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first panel found is kept. Later ChildAdded events, from it or from another panel,
        // add no second set of spies.
        if (m_pPanel == nullptr && event->type() == QEvent::ChildAdded)
            if (auto* panel = qobject_cast<CSePa_MaskControls*>(watched)) {
                m_pPanel = panel;
                const QMetaObject& meta = CSePa_MaskControls::staticMetaObject;
                // Starting at methodOffset() takes the signals the panel class declares itself and
                // leaves out those inherited from its base classes.
                for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
                    if (const QMetaMethod method = meta.method(i); method.methodType() == QMetaMethod::Signal)
                        m_Spies.emplace_back(method.name(), std::make_unique<QSignalSpy>(panel, method));
            }
        // False lets the event go on to its receiver; the filter watches and swallows nothing.
        return false;
    }

private:
    CSePa_MaskControls* m_pPanel = nullptr;
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> m_Spies;
};

}  // namespace

TEST_F(MaskPanel, BuildingThePanelAndItsPagesEmitsNothing)
{
    auto spies = std::make_unique<PanelSignalSpies>();
    CSelectivePainter second(nullptr);
    // The filter has done its work once the window is built. The spies stay connected, because
    // they belong to the object and not to the filter's installation.
    qApp->removeEventFilter(spies.get());
    ASSERT_EQ(spies->Panel(), second.MaskControls());
    // Without a spy the loop below would pass without checking a thing.
    ASSERT_FALSE(spies->Spies().empty());
    for (const auto& [name, spy] : spies->Spies()) EXPECT_EQ(spy->count(), 0) << name.constData();

    // The spies hear the panel: choosing a type sends the selection and an update.
    host.SetImage(300, 200);
    ASSERT_TRUE(second.Init(-1));
    QSignalSpy* updates = spies->Spy("SigUpdate");
    QSignalSpy* selections = spies->Spy("SigSelected");
    ASSERT_NE(updates, nullptr);
    ASSERT_NE(selections, nullptr);
    // Init() may already have sent updates, so the count is taken as a base and the choice must
    // add exactly one.
    const qsizetype before = updates->count();
    // Composite is the type in use, so the second argument has to force the selection; without it
    // nothing would be sent.
    second.MaskControls()->OnTypeSelected(kComposite, true);
    EXPECT_EQ(updates->count(), before + 1);
    EXPECT_GE(selections->count(), 1);
}

TEST_F(MaskPanel, OnlyCompositeIsOfferedWithoutTypeButtonsAndAShowSelectsTheFirstListedMask)
{
    Open(300, 200, false);
    // With a single type there is nothing to choose, so its own button is hidden along with the
    // others.
    EXPECT_EQ(panel->EnabledTypeCount(), 1);
    EXPECT_EQ(panel->FirstEnabledType(), kComposite);
    for (int type = 0; type < CSePa_MaskControls::kTypes; ++type) EXPECT_TRUE(panel->TypeButton(type)->isHidden()) << type;
    EXPECT_EQ(panel->SubTypeSelector()->count(), 12);
    EXPECT_EQ(panel->SubTypeSelector()->itemText(0), QStringLiteral("mask_composite_1"));

    // A reordered list: the show selects the mask now listed first.
    panel->SetSubTypeItemPos(kComposite, 4, 0);
    // Slot 7 is selected first so that the change to slot 4, now in row 0, can only come from the
    // show.
    window->Masks()->OnSelectMask(Composite(7));
    QSignalSpy updates(panel, &CSePa_MaskControls::SigUpdate);
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->Masks()->Selected(), Composite(4));
    EXPECT_EQ(panel->SubTypeSelector()->currentIndex(), 0);
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.last().at(0).toUInt(), 16u);
    // The type already current, not forced: nothing.
    updates.clear();
    panel->OnTypeSelected(kComposite);
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(MaskPanel, ContextMenuEntriesFollowTheRow)
{
    Open(300, 200, false);
    // Enabled entries in menu order: this only, all, first, up, down, last, rename.
    const struct {
        int row;
        std::vector<bool> enabled;
    } cases[] = {
        {0, {false, false, false, false, true, true, true}},
        {5, {false, false, true, true, true, true, true}},
        {11, {false, false, true, true, false, false, true}},
    };
    // The masks are unpainted, so both activation entries are off in every case. Row 0 cannot go
    // further up and row 11, the last of 12, cannot go further down.
    for (const auto& c : cases) {
        QMenu* menu = panel->BuildContextMenu(c.row);
        ASSERT_EQ(panel->ContextMenuActions().size(), 7u);
        std::vector<bool> enabled;
        for (QAction* action : panel->ContextMenuActions()) {
            EXPECT_TRUE(action->isVisible());
            enabled.push_back(action->isEnabled());
        }
        EXPECT_EQ(enabled, c.enabled) << c.row;
        EXPECT_EQ(panel->ContextMenuActions()[2]->text(), QStringLiteral("Position Anfang"));
        // The caller owns the menu that BuildContextMenu() returns.
        delete menu;
    }
}

TEST_F(MaskPanel, MovingEntriesReordersTheListAndSelectsTheFirstListedMask)
{
    Open(300, 200, false);
    const struct {
        const char* name;
        unsigned id;
        int row;
        QVector<unsigned int> order;
    } cases[] = {
        {"last from row 2", 3, 2, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2}},
        {"first from row 5", 0, 5, {5, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {"up from row 1", 1, 1, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"down from row 0", 2, 0, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"down from the last row", 2, 11, Iota(12)},
        {"up from row 0", 1, 0, Iota(12)},
    };
    // The ids are 0 first, 1 up, 2 down and 3 last. Each case starts from a reset list, refilled
    // into the selector, with slot 9 selected, so the change of selection is visible even where
    // the order stays the same.
    for (const auto& c : cases) {
        panel->ResetTypes();
        panel->InitSubTypeSelector();
        Select(9);
        QSignalSpy updates(panel, &CSePa_MaskControls::SigUpdate);
        panel->RunContextAction(c.id, c.row);
        EXPECT_EQ(panel->OrderList(kComposite), c.order) << c.name;
        // The names travel with their slots: with slot 5 in front, row 0 reads mask_composite_6.
        EXPECT_EQ(panel->SubTypeSelector()->itemText(0), QStringLiteral("mask_composite_%1").arg(c.order[0] + 1)) << c.name;
        EXPECT_EQ(window->Masks()->Selected(), Composite(int(c.order[0]))) << c.name;
        // One update is sent even when the entry is already at the end and nothing moves.
        ASSERT_EQ(updates.count(), 1) << c.name;
        EXPECT_EQ(updates.at(0).at(0).toUInt(), 16u);
    }
}

TEST_F(MaskPanel, TheRealMenuRunsTheChosenEntry)
{
    Open(300, 200, false);
    // OnSubTypeContextMenu() does not return while the menu is open, so a timer started beforehand
    // picks the entry from inside the menu's event loop.
    QTimer::singleShot(50, [this] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        // Index 5 counts the entries in menu order, which begins with the two activation entries;
        // it is not the id that RunContextAction() takes.
        menu->setActiveAction(panel->ContextMenuActions()[5]);  // "Position Ende"
        QTest::keyClick(menu, Qt::Key_Return);
    });
    panel->OnSubTypeContextMenu(2, QPoint(400, 400));
    EXPECT_EQ(panel->OrderList(kComposite).last(), 2u);
}

TEST_F(MaskPanel, RenamingKeepsTheNameAndSelectsTheFirstListedMask)
{
    Open(300, 200, false);
    // Slot 6 is selected so that the jump to the first listed mask shows after the first case.
    Select(6);
    const struct {
        const char* answer;
        bool accept;
        QString name;
    } cases[] = {
        {"Himmel", true, QStringLiteral("Himmel")},
        {"", true, QStringLiteral("Himmel")},
        {"Wand", false, QStringLiteral("Himmel")},
        {"Zeile\nzwei", true, QStringLiteral("Zeilezwei")},
    };
    // The cases build on each other without a reset: the empty and the cancelled answer must both
    // leave the name from the first case. A line break inside a name is removed, which joins the
    // two words.
    for (const auto& c : cases) {
        test_support::WhenModal([&c](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            // Any other modal window is closed, because leaving it open would block the test for
            // good.
            if (dialog == nullptr) return modal->close(), void();
            dialog->setTextValue(QString::fromUtf8(c.answer));
            c.accept ? dialog->accept() : dialog->reject();
        });
        panel->RunContextAction(4, 4);
        EXPECT_EQ(panel->NameList(kComposite)[4], c.name) << c.answer;
        EXPECT_EQ(panel->SubTypeSelector()->itemText(4), c.name) << c.answer;
        EXPECT_EQ(window->Masks()->Selected(), Composite(0)) << c.answer;
    }
    // A long answer is cut to the longest name a project may carry.
    test_support::WhenModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QInputDialog*>(modal)) dialog->setTextValue(QString(100, QLatin1Char('x'))), dialog->accept();
    });
    // Of the 100 characters entered, only the first kMaxNameLength may remain.
    panel->RenameSubItem(kComposite, 0);
    EXPECT_EQ(panel->NameList(kComposite)[0], QString(CSePa_MaskControls::kMaxNameLength, QLatin1Char('x')));
}

TEST_F(MaskPanel, ActivationEntriesFollowTheOccupiedMasks)
{
    Open(300, 200, false);
    // (occupied, active) of slots 0..3 before; the chosen row; expected Can-this, Can-all, active after
    // "this only" and after "all" (slots 0..3; the others are unoccupied and inactive throughout).
    struct Case {
        const char* name;
        std::array<std::pair<bool, bool>, 4> before;
        int row;
        bool canThis, canAll;
        std::array<bool, 4> afterThis, afterAll;
    };
    const Case cases[] = {
        {"unoccupied chosen", {{{false, false}, {true, true}, {false, false}, {false, false}}}, 0, false, false,
         {{true, false, false, false}}, {{false, true, false, false}}},
        {"only active one chosen", {{{true, true}, {true, false}, {false, false}, {false, false}}}, 0, false, true,
         {{true, false, false, false}}, {{true, true, false, false}}},
        {"another is active", {{{true, false}, {true, true}, {false, true}, {false, false}}}, 0, true, true,
         {{true, false, false, false}}, {{true, true, false, false}}},
    };
    // "This only" makes sense for a painted mask that is not already the single active one. "All"
    // needs a painted mask as well, and in these cases some other painted mask to switch on or a
    // stray one to switch off.
    for (const Case& c : cases) {
        // ActivateThisOnly() overwrites the flags, so the state is set up again before
        // ActivateAll() is tried.
        const auto prepare = [&] {
            for (int i = 0; i < 4; ++i) Param(i).bOccupied = c.before[size_t(i)].first, Param(i).bActive = c.before[size_t(i)].second;
        };
        prepare();
        EXPECT_EQ(panel->CanActivateThisOnly(kComposite, c.row), c.canThis) << c.name;
        EXPECT_EQ(panel->CanActivateAll(kComposite, c.row), c.canAll) << c.name;
        panel->ActivateThisOnly(kComposite, c.row);
        // The chosen mask becomes active even if it is unpainted; the test of whether that is
        // sensible lies in CanActivateThisOnly(), not here.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Param(i).bActive, c.afterThis[size_t(i)]) << c.name << " this only " << i;
        prepare();
        panel->ActivateAll(kComposite, c.row);
        // After "all", active equals occupied. In the third case slot 2 was active but unpainted
        // and is therefore switched off.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Param(i).bActive, c.afterAll[size_t(i)]) << c.name << " all " << i;
    }
}

TEST_F(MaskPanel, TheRefreshEnablesControlsByTheMasksState)
{
    Open(300, 200, false);
    const struct {
        const char* name;
        bool active, occupied;
    } cases[] = {{"inactive", false, false}, {"active, unpainted", true, false}, {"active, painted", true, true}};
    for (const auto& c : cases) {
        Param(3).bActive = c.active;
        Param(3).bOccupied = c.occupied;
        Select(3);
        // Copying, clearing, saving, smoothing and the operations need samples to work on, so
        // active alone is not enough for them.
        const bool painted = c.active && c.occupied;
        EXPECT_EQ(panel->ActivateButton()->isChecked(), c.active) << c.name;
        EXPECT_EQ(panel->ActivateButton()->icon().name(), c.active ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive"));
        EXPECT_EQ(panel->RemoveButton()->isEnabled(), c.active) << c.name;
        EXPECT_EQ(panel->InvertButton()->isEnabled(), c.active) << c.name;
        EXPECT_EQ(panel->LayerFxSelector()->isEnabled(), c.active) << c.name;
        EXPECT_EQ(panel->IntensitySlider()->IsControlEnabled(), c.active) << c.name;
        // Page 0 of the stack is the one for an inactive mask, so the page of a type sits one
        // higher than its number.
        EXPECT_EQ(panel->TypeStack()->currentIndex(), c.active ? kComposite + 1 : 0) << c.name;
        for (GUI::CPushButton* button : {panel->CopyButton(), panel->ClearButton(), panel->SaveButton(), panel->SmoothButton(0),
                                         panel->SmoothButton(1), panel->SmoothButton(2)})
            EXPECT_EQ(button->isEnabled(), painted) << c.name << " " << button->toolTip().toStdString();
        for (int i = 0; i < CSePa_MaskControls::kOperations; ++i) EXPECT_EQ(panel->OperationButton(i)->isEnabled(), painted) << c.name << i;
        // Loading and the gradient stay available in all three states, as they are ways to give an
        // empty mask its content.
        EXPECT_TRUE(panel->LoadButton()->isEnabled());
        EXPECT_TRUE(panel->AddGradientButton()->isEnabled());
        // QIcon has no comparison operator; equal cache keys show that both share the same icon
        // data.
        EXPECT_EQ(panel->SubTypeSelector()->itemIcon(3).cacheKey(), (c.active ? panel->ActiveMark() : panel->InactiveMark()).cacheKey());
    }
}

TEST_F(MaskPanel, PasteButtonsFollowTheCopiedMask)
{
    Open(300, 200, false);
    for (int slot : {2, 5}) Param(slot).bActive = Param(slot).bOccupied = true;
    // The enabled state of the paste buttons, listed by mode.
    const auto pastes = [this] {
        std::vector<bool> enabled;
        for (int mode = 0; mode < CSePa_MaskControls::kPasteModes; ++mode) enabled.push_back(panel->PasteButton(mode)->isEnabled());
        return enabled;
    };
    Select(2);
    EXPECT_EQ(pastes(), std::vector<bool>({false, false, false, false})) << "nothing copied";
    panel->CopyButton()->click();
    window->Update(0);
    // Mode 0 is already open with the copied mask itself selected, while the other three wait for
    // a different mask.
    EXPECT_EQ(pastes(), std::vector<bool>({true, false, false, false})) << "the copy is the selection";
    Select(5);
    EXPECT_EQ(pastes(), std::vector<bool>({true, true, true, true})) << "another painted mask";
}

TEST_F(MaskPanel, PickingAMaskDisablesThePanel)
{
    Open(300, 200, false);
    const struct {
        int mode;
        bool enabled;
    } cases[] = {{7, false}, {6, true}, {0, true}};
    // Of the three modes only 7, the picking of a mask, locks the panel; the later cases also show
    // that it is unlocked again.
    for (const auto& c : cases) {
        window->Painter()->SetActive(c.mode, -1);
        window->Update(0);
        EXPECT_EQ(panel->isEnabled(), c.enabled) << c.mode;
    }
}

TEST(MaskPanelScrollArea, DisablingKeepsTheScrollPositionUnlessTheRangeChanged)
{
    CSePa_ScrollArea area(nullptr);
    auto* content = new QWidget;
    content->setFixedSize(100, 3000);
    area.setWidget(content);
    area.resize(120, 200);
    area.show();
    QApplication::processEvents();
    QScrollBar* bar = area.verticalScrollBar();
    // The content is 3000 high in an area of 200, so 100 is a position inside the range and not
    // its end.
    ASSERT_GT(bar->maximum(), 100);
    bar->setValue(100);
    area.setEnabled(false);
    EXPECT_EQ(area.RememberedPosition(), 100);
    // Imitates the jump of the scroll bar that may happen while the area is disabled; enabling
    // must undo it.
    bar->setValue(0);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 100);
    area.setEnabled(false);
    // The new height changes the scroll range while the area is disabled, so the old position no
    // longer refers to the same content and the bar stays where it is put.
    content->setFixedSize(100, 4000);
    QApplication::processEvents();
    EXPECT_EQ(area.RememberedPosition(), -1) << "a changed range forgets the position";
    bar->setValue(7);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 7);
}

TEST(TypeRecord, DefaultsDifferOnlyInTheResetSettings)
{
    const struct {
        const char* name;
        std::function<void(SSePa_TypeParam&)> change;
        bool different;
    } cases[] = {
        {"temperature within float precision", [](SSePa_TypeParam& r) { r.fCOM_TemperaturRel = 0.35f + 1e-6f; }, false},
        {"temperature moved", [](SSePa_TypeParam& r) { r.fCOM_TemperaturRel = 0.36f; }, true},
        {"zoom moved", [](SSePa_TypeParam& r) { r.fCOM_ZoomRel = 0.51f; }, true},
        {"perspective moved", [](SSePa_TypeParam& r) { r.fTXT_PerspectiveVRel = 0.1f; }, true},
        {"smart mode off", [](SSePa_TypeParam& r) { r.bSTD_SmartMode = false; }, true},
        {"texture quality", [](SSePa_TypeParam& r) { r.iTXT_TextureQuality = 2; }, true},
        {"tiling, aspect, picture and texture", [](SSePa_TypeParam& r) {
             r.bCOM_Tiling = r.bCOM_AutoAspect = true;
             r.strCOM_ImagePath = QStringLiteral("/a.png");
             r.iCOM_OriginalWidth = 40;
             r.iTXT_TextureIdx = 3;
         }, false},
    };
    // The two records are built with different numbers on purpose: those must not count as a
    // difference once both are cleared.
    SSePa_TypeParam fresh(0, -1);
    fresh.Clear();
    // Zoom, perspective, smart mode and the like count as settings that a reset restores. Tiling,
    // automatic aspect, the picture and the texture index do not, so changing them alone gives no
    // difference. A deviation of 1e-6 is taken as equal, 0.01 is not.
    for (const auto& c : cases) {
        SSePa_TypeParam record(2, 0);
        record.Clear();
        c.change(record);
        EXPECT_EQ(record.IsDifferent(fresh), c.different) << c.name;
    }
}

// ---- Storage

namespace {

// The ini form of a value QSettings writes as @Variant: every byte escaped.
QByteArray IniVariant(const QByteArray& bytes)
{
    QByteArray text = "@Variant(";
    // Each byte becomes two hex digits, so 7 is written as \x07. The cast to uchar keeps bytes
    // above 127 from turning negative.
    for (char byte : bytes) text += "\\x" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
    return text + ")";
}

// An order list as the older list type wrote it: the user-type marker, the type name, the count and the
// elements.
QByteArray OldOrderValue(const QVector<unsigned int>& order)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Fixes the stream format, so the bytes do not depend on the default of the Qt in use.
    stream.setVersion(QDataStream::Qt_4_0);
    stream << quint32(127);
    // writeBytes() puts the length in front. 24 counts the 23 characters and the closing zero. A
    // list of two thus takes 4 + 4 + 24 + 4 + 8 = 44 bytes.
    stream.writeBytes("QVector< unsigned int >", 24);
    stream << quint32(order.size());
    for (unsigned int value : order) stream << quint32(value);
    return IniVariant(bytes);
}

class MaskPanelStorage : public MaskPanel {
protected:
    QString Write(const QByteArray& lines)
    {
        // A new name for each call, because QSettings shares its cached content between objects on
        // the same path and one case could otherwise read the lines of another.
        const QString path = m_Dir.filePath(QStringLiteral("p%1.ini").arg(++m_iFiles));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[SubTypes]\n" + lines);
        // The file is closed, and its content written out, when it goes out of scope here.
        return path;
    }
    QTemporaryDir m_Dir;
    int m_iFiles = 0;
};

}  // namespace

TEST_F(MaskPanelStorage, OrderAndNamesRoundTripWithoutTheUnstoredLists)
{
    panel->SetSubTypeItemPos(kComposite, 2, 11);
    panel->SetSubTypeItemPos(CSePa_MaskControls::kTexture, 0, 3);
    test_support::WhenModal([](QWidget* modal) {
        // The comma and the umlaut test the ini form: an unquoted comma would split the name in
        // two and a wrong encoding would spoil the first letter.
        if (auto* dialog = qobject_cast<QInputDialog*>(modal)) dialog->setTextValue(QStringLiteral("Äpfel, Birnen")), dialog->accept();
    });
    panel->RenameSubItem(kComposite, 0);
    const QVector<unsigned int> order = panel->OrderList(kComposite);
    const QVector<QString> names = panel->NameList(kComposite);
    const QVector<unsigned int> textureOrder = panel->OrderList(CSePa_MaskControls::kTexture);
    const QString path = m_Dir.filePath(QStringLiteral("round.ini"));
    {
        // The inner scope ends the writing object, whose destructor brings the values to the file
        // before it is opened for reading.
        QSettings settings(path, QSettings::IniFormat);
        panel->tSave(&settings);
    }
    panel->ResetTypes();
    // Shows that the reset really changed the list; otherwise the comparison after loading would
    // prove nothing.
    ASSERT_NE(panel->OrderList(kComposite), order);
    QSettings settings(path, QSettings::IniFormat);
    panel->tLoad(&settings, nullptr);
    EXPECT_EQ(panel->OrderList(kComposite), order);
    EXPECT_EQ(panel->NameList(kComposite), names);
    EXPECT_EQ(panel->OrderList(CSePa_MaskControls::kTexture), textureOrder);
    settings.beginGroup(QStringLiteral("SubTypes"));
    // childKeys() is sorted. All five types store an order, but Standard and Colorfilter have no
    // name list in the file.
    EXPECT_EQ(settings.childKeys(), QStringList({"Name_Colorize", "Name_Composite", "Name_Texture", "Order_Colorfilter",
                                                 "Order_Colorize", "Order_Composite", "Order_Standard", "Order_Texture"}));
    // New files hold the current list type, while the older one is still read in the next test.
    EXPECT_EQ(settings.value(QStringLiteral("Order_Composite")).metaType(), QMetaType::fromType<QList<uint>>());
}

TEST_F(MaskPanelStorage, OlderListTypesAndOtherLengthsAreReadAsThePartSays)
{
    const QVector<unsigned int> reversed = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const struct {
        const char* name;
        QByteArray lines;
        QVector<unsigned int> order;
        QString firstName;
    } cases[] = {
        {"older list type", "Order_Composite=" + OldOrderValue(reversed) + "\n", reversed, QStringLiteral("mask_composite_1")},
        {"shorter list", "Order_Composite=" + OldOrderValue({1, 0}) + "\n", Iota(12), QStringLiteral("mask_composite_1")},
        {"names of another length", "Name_Composite=a, b\n", Iota(12), QStringLiteral("mask_composite_1")},
        {"a number as text", "Order_Composite=3\n", Iota(12), QStringLiteral("mask_composite_1")},
        {"names as a list", "Name_Composite=" + QByteArray("A, B, C, D, E, F, G, H, I, J, K, L") + "\n", Iota(12), QStringLiteral("A")},
        {"no group", "", Iota(12), QStringLiteral("mask_composite_1")},
    };
    for (const auto& c : cases) {
        panel->ResetTypes();
        QSettings settings(Write(c.lines), QSettings::IniFormat);
        panel->tLoad(&settings, nullptr);
        // A list counts only at the type's full length, here 12. Shorter ones and values of
        // another kind are passed over without an exception and leave the defaults.
        EXPECT_EQ(panel->OrderList(kComposite), c.order) << c.name;
        EXPECT_EQ(panel->NameList(kComposite).first(), c.firstName) << c.name;
    }
}

TEST_F(MaskPanelStorage, HostileListsAreRefusedAndNothingIsTaken)
{
    // A valid list of 16 with its first two entries swapped. It stands in the file beside the bad
    // one, so a load that took lists one by one would leave a trace.
    const QByteArray goodTexture = "Order_Texture=" + OldOrderValue({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) + "\n";
    const QString longName(10000, QLatin1Char('n'));
    const struct {
        const char* name;
        QByteArray lines;
    } cases[] = {
        {"a repeated index", "Order_Composite=" + OldOrderValue({0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) + "\n"},
        {"an index beyond the type", "Order_Composite=" + OldOrderValue({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) + "\n"},
        {"a 10,000-character name", "Name_Composite=" + longName.toLatin1() + ", b, c, d, e, f, g, h, i, j, k, l\n"},
        {"a control character", "Name_Composite=a\\tb, b, c, d, e, f, g, h, i, j, k, l\n"},
        {"an empty name", "Name_Composite=\"\", b, c, d, e, f, g, h, i, j, k, l\n"},
    };
    for (const auto& c : cases) {
        panel->ResetTypes();
        QSettings settings(Write(goodTexture + c.lines), QSettings::IniFormat);
        // Unlike a list of the wrong length, one of the right length with a bad entry is an error.
        // Composite has indexes 0 to 11, so 12 is the first one beyond it.
        EXPECT_THROW(panel->tLoad(&settings, nullptr), Helper::CExceptionInvalidParameter) << c.name;
        EXPECT_EQ(panel->OrderList(kComposite), Iota(12)) << c.name;
        // Everything is checked before anything is taken: the panel keeps its old state in full
        // when the load throws.
        EXPECT_EQ(panel->OrderList(CSePa_MaskControls::kTexture), Iota(16)) << c.name << ": the good list is not taken either";
        EXPECT_EQ(panel->NameList(kComposite).first(), QStringLiteral("mask_composite_1")) << c.name;
    }
}

// ---- Effects, operations and shortcuts

namespace {

// Switches questions and information boxes off for its lifetime. The destructor puts back whatever
// options were installed before, so objects of this class must end in the reverse order of their
// creation.
class QuestionsOff : public GUI::IMessageOptions {
public:
    QuestionsOff() : m_pPrevious(GUI::MessageOptions()) { GUI::SetMessageOptions(this); }
    ~QuestionsOff() override { GUI::SetMessageOptions(m_pPrevious); }
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return false; }

private:
    GUI::IMessageOptions* m_pPrevious;
};

// Gives every action the same key and records each request as group and name, for example
// SelectivePainter/undo.
class F12Shortcuts : public IShortcutSource {
public:
    void SetGroup(const QString& group) override { m_strGroup = group; }
    QKeySequence KeySequence(const QString&, int) override { return QKeySequence(Qt::Key_F12); }
    QShortcut* CreateShortcut(QWidget* parent, const QString& action, int) override
    {
        m_Actions << m_strGroup + QLatin1Char('/') + action;
        // The shortcut belongs to its parent widget and is not deleted here.
        return new QShortcut(QKeySequence(Qt::Key_F12), parent);
    }
    QString m_strGroup;
    QStringList m_Actions;
};

}  // namespace

TEST_F(MaskPanel, EffectControlsStoreTheirValuesAndRefreshSilently)
{
    Open(300, 200, false);
    Param(1).bActive = true;
    Select(1);
    EXPECT_EQ(panel->IntensitySlider()->GetValue(), panel->IntensitySlider()->GetMaximum()) << "a new mask's intensity is 1";
    // The blend modes as the post-processing dock lists them: normal first with 0, the others by number.
    GUI::CComboBox* fx = panel->LayerFxSelector();
    // The test fills the selector itself. The separator takes index 1, which puts Multiply with
    // its number 37 at index 2.
    fx->addItem(QStringLiteral("Blendmode Normal"), 0);
    fx->insertSeparator(1);
    fx->addItem(QStringLiteral("Blendmode Multiply"), 37);
    QSignalSpy updates(panel, &CSePa_MaskControls::SigUpdate);
    fx->setCurrentIndex(2);
    // The record stores the number attached to the entry, not its row, so the list may be
    // reordered without changing stored masks.
    EXPECT_EQ(Param(1).iLayerFX, 37);
    fx->setCurrentIndex(0);
    EXPECT_EQ(Param(1).iLayerFX, 0);
    EXPECT_EQ(updates.count(), 2);
    for (const QList<QVariant>& update : updates) EXPECT_EQ(update.at(0).toUInt(), 1u);

    // Refreshing another mask's values calls no slot.
    updates.clear();
    Param(2).bActive = true;
    Param(2).iLayerFX = 37;
    Param(2).fIntensityRel = 0.25f;
    Select(2);
    EXPECT_EQ(fx->currentIndex(), GUI::FindComboBoxIndexByData(fx, 37));
    EXPECT_EQ(panel->IntensitySlider()->GetValue(), 25);
    // A refresh must stay silent: were the change of the controls to reach their slots, showing a
    // mask would write into it and cause a recompute.
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(Param(2).iLayerFX, 37);
    panel->IntensitySlider()->SetValue(60, false);
    // The slider's scale of 0 to 100 is stored as a fraction, so 60 becomes 0.6.
    EXPECT_FLOAT_EQ(Param(2).fIntensityRel, 0.6f);

    // Smart mode is a switch of the mask's type record.
    updates.clear();
    SSePa_TypeParam& record = *window->Masks()->GetMaskParam(Composite(2));
    // Flipping the current state makes the box change whatever it started with.
    panel->SmartModeBox()->setChecked(!panel->SmartModeBox()->isChecked());
    EXPECT_EQ(record.bSTD_SmartMode, panel->SmartModeBox()->isChecked());
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 1u);
}

TEST_F(MaskPanel, OperationsReportByTheirResult)
{
    Open(300, 200, false);
    // Without a selection: erode says nothing, invert, clear and smoothing recompute anyway.
    window->Masks()->OnSelectMask(CSePa_MaskDescription());
    const struct {
        const char* name;
        std::function<void()> press;
        std::vector<unsigned> updates;
    } cases[] = {
        {"erode", [this] { panel->OnOperation(0); }, {}},
        {"invert", [this] { panel->OnInvert(); }, {1}},
        {"clear", [this] { panel->OnClear(); }, {1}},
        {"smooth light", [this] { panel->OnSmoothLight(); }, {1}},
        {"smooth very strong", [this] { panel->OnSmoothVeryStrong(); }, {1}},
        {"paste mode 4", [this] { panel->OnPaste(4); }, {0}},
        {"undo", [this] { panel->OnUndo(); }, {0}},
        {"copy", [this] { panel->OnCopy(); }, {0}},
        {"gradient dialog closed", [this] {
             test_support::WhenModal([](QWidget* modal) { modal->close(); });
             panel->OnAddGradient();
         }, {}},
    };
    // The lists hold the expected update numbers in order. An empty list means silence, which
    // differs from an update with 0, as sent by paste, undo and copy here.
    for (const auto& c : cases) {
        QSignalSpy updates(panel, &CSePa_MaskControls::SigUpdate);
        c.press();
        std::vector<unsigned> got;
        for (const QList<QVariant>& update : updates) got.push_back(update.at(0).toUInt());
        EXPECT_EQ(got, c.updates) << c.name;
    }
    // A chosen gradient goes into the selected mask with undo state.
    Param(0).bActive = true;
    Select(0);
    // The chooser stands in for the gradient dialog, so OnAddGradient() gets its number at once
    // and no modal window opens.
    panel->SetGradientChooser([](QWidget*) { return 7; });
    panel->OnAddGradient();
    ASSERT_EQ(host.gradients.size(), 1u);
    EXPECT_EQ(host.gradients[0].first, 7);
    // 0 asks for undo, and 1, used in the shortcut test, asks for redo.
    EXPECT_TRUE(window->Masks()->CanUndoRedo(0));
}

TEST_F(MaskPanel, RemovingASubMaskAsksUnlessQuestionsAreOff)
{
    Open(300, 200, false);
    for (bool questionsOn : {true, false}) {
        Param(4).bActive = Param(4).bOccupied = true;
        Param(4).m_bInUse = false;
        SSePa_TypeParam& record = *window->Masks()->GetMaskParam(Composite(4));
        record.fCOM_ZoomRel = 0.9f;
        Select(4);
        // Declared inside the loop, so the previous message options return at the end of the
        // round.
        std::unique_ptr<QuestionsOff> off = questionsOn ? nullptr : std::make_unique<QuestionsOff>();
        auto text = std::make_shared<QString>();
        if (questionsOn)
            test_support::WhenModal([text](QWidget* modal) {
                auto* box = qobject_cast<HDRMessageBox*>(modal);
                if (box == nullptr) return modal->close(), void();
                *text = box->text();
                // The first button is the yes of the question.
                box->firstButton()->click();
            });
        QSignalSpy updates(panel, &CSePa_MaskControls::SigUpdate);
        panel->OnRemove();
        if (questionsOn) EXPECT_EQ(*text, QStringLiteral("Soll die untergeordnete Maske wirklich gelöscht werden?"));
        EXPECT_FALSE(Param(4).bActive) << questionsOn;
        EXPECT_FALSE(Param(4).bOccupied) << questionsOn;
        // Removing clears the mask's own flags but leaves the type record alone; resetting that is
        // the task of the defaults button.
        EXPECT_FLOAT_EQ(record.fCOM_ZoomRel, 0.9f) << "a sub-mask keeps the type's settings";
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates.at(0).at(0).toUInt(), 1u);
        Param(4).m_bInUse = true;
    }
}

TEST_F(MaskPanel, UndoAndRedoShortcutsPressTheirButtons)
{
    F12Shortcuts shortcuts;
    window->setupShortcuts(&shortcuts);
    EXPECT_TRUE(shortcuts.m_Actions.contains(QStringLiteral("SelectivePainter/undo"))) << shortcuts.m_Actions.join(u' ').toStdString();
    EXPECT_TRUE(shortcuts.m_Actions.contains(QStringLiteral("SelectivePainter/redo"))) << shortcuts.m_Actions.join(u' ').toStdString();
    Open(300, 200, false);
    Param(0).bActive = Param(0).bOccupied = true;
    Select(0);
    // Inverting leaves an undo state; without one the undo button would be disabled and the
    // shortcut would have nothing to press.
    panel->OnInvert();
    window->Update(0);
    ASSERT_TRUE(panel->UndoButton()->isEnabled());
    QSignalSpy updates(panel, &CSePa_MaskControls::SigUpdate);
    // Every shortcut here is F12, so a real key press would be ambiguous in Qt. Emitting the
    // signal directly tests the link from the shortcut to the button.
    Q_EMIT panel->UndoShortcut()->activated();
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 1u);
    EXPECT_TRUE(window->Masks()->CanUndoRedo(1));
}

// The panel at two desktop sizes (saved as mask_panel_1920.png and mask_panel_1366.png when
// QUORREL_SCREENSHOT_DIR is set): every control lies inside the panel's width and no two buttons overlap.
TEST(MaskPanelShot, EveryControlFitsThePanel)
{
    // This test runs without the fixture, so it sets up the tables, theme, desktop and host on its
    // own.
    MP_InitLookupTables();
    GUI::InstallIconTheme();
    for (const QSize desktopSize : {QSize(1920, 1080), QSize(1366, 768)}) {
        const Desktop desktop(desktopSize);
        painter_test::FakeHost host(600, 400);
        CSelectivePainter window(nullptr);
        ASSERT_TRUE(window.Init(-1));
        // Active and painted, so that the type page is shown and its buttons are measured too.
        window.MaskParam(0)->bActive = window.MaskParam(0)->bOccupied = true;
        window.show();
        window.Update(0);
        QApplication::processEvents();
        CSePa_MaskControls* panel = window.MaskControls();
        const QRect inside = panel->viewport()->rect();
        std::vector<std::pair<QString, QRect>> rects;
        for (QWidget* child : panel->widget()->findChildren<QWidget*>()) {
            if (!child->isVisible() || child->parentWidget() == nullptr) continue;
            // The children have different parents, so their corners are mapped to the viewport to
            // be comparable with it and with each other.
            const QRect r(child->mapTo(panel->viewport(), QPoint(0, 0)), child->size());
            EXPECT_GE(r.left(), inside.left()) << desktopSize.width() << " " << child->metaObject()->className();
            EXPECT_LE(r.right(), inside.right()) << desktopSize.width() << " " << child->metaObject()->className();
            // Only buttons are compared for overlap, since containers naturally cover the widgets
            // inside them.
            if (qobject_cast<QPushButton*>(child) != nullptr) rects.emplace_back(child->toolTip(), r);
        }
        // Activate, remove and the bar, and the buttons of the type page shown for the selected mask.
        size_t pageButtons = 0;
        // The page buttons are counted instead of written down. The page that is not shown adds
        // none, because its buttons are not visible.
        for (const int type : {CSePa_MaskControls::kComposite, CSePa_MaskControls::kTexture})
            for (QPushButton* button : panel->TypePageLayout(type)->parentWidget()->findChildren<QPushButton*>())
                if (button->isVisible()) ++pageButtons;
        // A fixed 23 outside the pages: a button that went missing or stayed hidden would
        // otherwise pass the overlap check unnoticed.
        EXPECT_EQ(rects.size(), 23u + pageButtons) << "activate, remove, the bar and " << pageButtons << " page buttons";
        // Starting at i + 1 compares each pair once and no button with itself.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].second.intersects(rects[j].second))
                    << desktopSize.width() << ": " << rects[i].first.toStdString() << " / " << rects[j].first.toStdString();
        const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(panel->grab().save(folder + QStringLiteral("/mask_panel_%1.png").arg(desktopSize.width())));
            EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/mask_panel_window_%1.png").arg(desktopSize.width())));
        }
    }
}

TEST_F(MaskPanel, DefaultsAskEvenWithQuestionsOffAndResetOnYes)
{
    Open(300, 200, false);
    Select(2);
    // Questions are off for the whole test, yet the box must appear: a reset of the settings is
    // asked for regardless.
    QuestionsOff off;
    // No comes first and must leave 0.9 in place without an update; yes then brings the zoom back
    // to its default of 0.5 and sends one.
    for (bool yes : {false, true}) {
        SSePa_TypeParam& record = *window->Masks()->GetMaskParam(Composite(2));
        record.fCOM_ZoomRel = 0.9f;
        record.strCOM_ImagePath = QStringLiteral("/p.png");
        auto asked = std::make_shared<QString>();
        test_support::WhenModal([asked, yes](QWidget* modal) {
            auto* box = qobject_cast<HDRMessageBox*>(modal);
            if (box == nullptr) return modal->close(), void();
            *asked = box->windowTitle();
            (yes ? box->firstButton() : box->secondButton())->click();
        });
        QSignalSpy updates(panel, &CSePa_MaskControls::SigUpdate);
        panel->Common_OnDefaults();
        EXPECT_EQ(*asked, QStringLiteral("Einstellungen zurücksetzen")) << yes;
        EXPECT_FLOAT_EQ(record.fCOM_ZoomRel, yes ? 0.5f : 0.9f) << yes;
        EXPECT_EQ(record.strCOM_ImagePath, QStringLiteral("/p.png")) << "the picture stays";
        EXPECT_EQ(updates.count(), yes ? 1 : 0);
    }
}
