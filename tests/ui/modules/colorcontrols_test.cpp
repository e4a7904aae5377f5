// The layer list on its own: its ten-layer limit, numbering and storage after a removal, moves at the ends, picks
// handed to the picking layer, and the shortcut actions on the open layer.
#include <gtest/gtest.h>

#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "gui/kit/buttons.h"
#include "gui/kit/messages.h"
#include "tests/ui/modules/colormodule_test_util.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/shortcuts/shortcutsource.h"

using namespace ColorModule;

namespace {

using colormodule_test::NoQuestions;

// Every action gets a shortcut; the sequence does not matter, the test activates them itself.
class AllShortcuts : public IShortcutSource {
public:
    void SetGroup(const QString& group) override { m_strGroup = group; }
    // Each action gets the same F12 sequence. Qt reports a key press shared by several enabled
    // shortcuts as ambiguous, so a test has to emit activated() itself instead of sending the key.
    QKeySequence KeySequence(const QString&, int) override { return QKeySequence(Qt::Key_F12); }
    QShortcut* CreateShortcut(QWidget* parent, const QString&, int) override
    {
        // The shortcut becomes a child of parent, so Qt deletes it together with that widget and
        // nothing here keeps the pointer.
        return new QShortcut(QKeySequence(Qt::Key_F12), parent);
    }
    QString m_strGroup;
};

// Gives each test its own empty list without a parent widget, so no layer, clipboard or pick state
// carries over from one test to the next.
class LayerList : public ::testing::Test {
protected:
    void SetUp() override { list = std::make_unique<CColorControls>(nullptr); }
    CColorLayer* Layer(int i) const { return list->GetLayer(i); }
    // Declared before list, so it is destroyed after it: the message options stay installed until
    // the list and its layers are gone.
    NoQuestions m_NoQuestions;
    std::unique_ptr<CColorControls> list;
};

TEST_F(LayerList, TenLayersAtMostAndTheAddButtonFollows)
{
    for (int i = 0; i < 10; ++i) ASSERT_NE(list->AddLayer(), nullptr);
    // The eleventh request goes through the shortcut slot, which a disabled add button does not
    // hold back, so the limit must be kept by the list itself.
    list->OnSCNewLayer();
    EXPECT_EQ(list->GetLayerCount(), 10);
    EXPECT_FALSE(list->AddButton()->isEnabled());
    // Taking one from the middle brings the count to nine, which must open the add button again.
    list->OnRemoveLayer(4);
    EXPECT_EQ(list->GetLayerCount(), 9);
    EXPECT_TRUE(list->AddButton()->isEnabled());
    EXPECT_TRUE(list->SaveButton()->isEnabled());
    // Saving needs at least one layer, so the save button goes off with the last of them.
    list->Clear();
    EXPECT_FALSE(list->SaveButton()->isEnabled());
}

TEST_F(LayerList, RemovingTheFirstRenumbersAndSavesTheRestFromZero)
{
    // The layers carry 0.1, 0.2 and 0.3, so each record can be recognised after the others have
    // moved up.
    for (int i = 0; i < 3; ++i) list->AddLayer()->Data().m_fDstSatContrast = 0.1f * float(i + 1);
    QSignalSpy updates(list.get(), &CColorControls::SigUpdate);
    list->OnRemoveLayer(0);
    QList<uint> codes;
    for (const QList<QVariant>& u : updates) codes << u.at(0).toUInt();
    ASSERT_FALSE(codes.isEmpty());
    // Just the last code is fixed here; a removal may emit others before it.
    EXPECT_EQ(codes.last(), 35u);
    ASSERT_EQ(list->GetLayerCount(), 2);
    EXPECT_EQ(Layer(0)->GetIndex(), 0);
    EXPECT_EQ(Layer(1)->GetIndex(), 1);
    // Indexes count from zero but titles from one, so index 1 is shown as "2.".
    EXPECT_EQ(Layer(1)->m_pTitleLabel->text(), QStringLiteral("2."));

    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("list.ini")), QSettings::IniFormat);
    list->tSave(settings);
    // The whole list of groups is compared: two layers must be stored as Layer0 and Layer1, with
    // no gap where the removed one was.
    EXPECT_EQ(settings.childGroups(), (QStringList{QStringLiteral("Layer0"), QStringLiteral("Layer1")}));
    // 0.2 belonged to the second layer before the removal, so Layer0 now holds the record that
    // moved up.
    EXPECT_FLOAT_EQ(settings.value(QStringLiteral("Layer0/m_fDstSatContrast")).toFloat(), 0.2f);
}

TEST_F(LayerList, MovesAtTheEndsDoNothingAndAMoveSwapsTheRecords)
{
    for (int i = 0; i < 3; ++i) list->AddLayer()->Data().m_fSrcSoftness = 0.1f * float(i);
    // Created after the layers were added, so signals from adding them are not counted.
    QSignalSpy updates(list.get(), &CColorControls::SigUpdate);
    list->OnMoveLayerUp(0);
    list->OnMoveLayerDown(2);
    EXPECT_EQ(updates.count(), 0);
    // Swaps positions 0 and 1: the softness values 0.0, 0.1, 0.2 become 0.1, 0.0, 0.2, with a
    // single update.
    list->OnMoveLayerDown(0);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 35u);
    EXPECT_FLOAT_EQ(list->GetLayerDataAt(0).m_fSrcSoftness, 0.1f);
    EXPECT_FLOAT_EQ(list->GetLayerDataAt(1).m_fSrcSoftness, 0.0f);
    // The index belongs to the position, so after the swap position 1 still reports 1.
    EXPECT_EQ(Layer(1)->GetIndex(), 1);
    EXPECT_TRUE(list->GetLayerDataAt(7).EqualsParams(SColorLayerData())) << "outside the list: the default record";
}

TEST_F(LayerList, PicksGoToThePickingLayerAndInactiveLayersPickOnlyTheirSource)
{
    CColorLayer* layer = list->AddLayer();
    ASSERT_TRUE(layer->IsOpen());
    list->OnSCPickDestinationColor();
    EXPECT_FALSE(layer->IsPickingDst()) << "an inactive layer has no destination to pick";
    list->OnSCPickSourceColor();
    ASSERT_TRUE(layer->IsPickingSrc());
    EXPECT_TRUE(list->IsPicking());
    EXPECT_FALSE(list->isEnabled()) << "the list waits for the pick";

    QSignalSpy updates(list.get(), &CColorControls::SigUpdate);
    // The list hands the colour to whichever layer is picking, which ends the pick, enables the
    // list again and activates the layer.
    list->OnSetSrcColor(QColor(0, 0, 255), QPointF(0.25, 0.75));
    EXPECT_FALSE(list->IsPicking());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(layer->Data().m_bActive);
    // Hues are stored as fractions of the full circle: blue is 240 of 360 degrees, so 2/3.
    EXPECT_NEAR(layer->Data().m_fSrcHue, 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(layer->Data().m_pntSrcImagePosRel, QPointF(0.25, 0.75));
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.last().at(0).toUInt(), 115u);

    // A destination pick of the same layer ends its source pick.
    list->OnSCPickSourceColor();
    list->OnSCPickDestinationColor();
    EXPECT_FALSE(layer->IsPickingSrc());
    EXPECT_TRUE(layer->IsPickingDst());
    EXPECT_TRUE(list->m_bDstPickMode);
    list->OnSetDstColor(QColor(0, 255, 0), QPointF(0.5, 0.5));
    // Green is 120 of 360 degrees, so 1/3.
    EXPECT_NEAR(layer->Data().m_fDstHue, 1.0f / 3.0f, 1e-4f);
    EXPECT_FALSE(list->m_bDstPickMode);

    // A colour with no layer picking changes nothing.
    const SColorLayerData before = layer->Data();
    // The destination pick ended above, so this yellow has no receiver and the record must equal
    // the copy taken just before.
    list->OnSetSrcColor(QColor(255, 255, 0), QPointF(0.1, 0.1));
    EXPECT_TRUE(layer->Data().EqualsParams(before));
}

TEST_F(LayerList, EveryActionOfTheGroupReachesItsSlot)
{
    AllShortcuts source;
    list->SetShortcuts(&source);
    list->AddLayer();
    list->AddLayer()->Data().m_bActive = true;  // the open layer, index 1
    // An ASSERT inside the lambda leaves only the lambda, so a missing shortcut is reported by
    // name and the test goes on.
    const auto fire = [this](const char* action) {
        QShortcut* shortcut = list->Shortcut(QLatin1String(action));
        ASSERT_NE(shortcut, nullptr) << action;
        emit shortcut->activated();
    };
    // Looks the open layer up on each call, because later cases move, close, add and delete layers
    // and a kept pointer could go stale.
    const auto open = [this] { return list->GetLayer(list->GetOpenLayer()); };

    fire("pasteFromClipboard");
    // The layer was activated above and still has to equal a default record, so EqualsParams does
    // not count the active flag.
    EXPECT_TRUE(open()->Data().EqualsParams(SColorLayerData())) << "nothing copied, nothing pasted";

    struct Case {
        const char* action;
        std::function<bool()> done;
    };
    bool savedMask = false;
    // Connected to the layer open now, which is still the open one when the saveMask case runs.
    QObject::connect(open(), &CColorLayer::SigSaveModifiedMask, [&] { savedMask = true; });
    // The order matters, as each case starts from the state left by the one before. The copy is
    // made while the selection is inverted, the reset clears that, and the paste brings it back.
    // The layer moves from index 1 to 0 and back to 1. The first openLayer1 opens index 0 and the
    // second closes it, giving -1. The new layer then opens as index 2, and deleting it leaves
    // two.
    const Case cases[] = {
        {"invertSelection", [&] { return open()->Data().m_bInverted; }},
        {"copyToClipboard", [&] { return list->m_bClipboardValid; }},
        {"showMask", [&] { return open()->Data().m_bShowModifiedMask; }},
        {"saveMask", [&] { return savedMask; }},
        {"resetLayer", [&] { return !open()->Data().m_bInverted; }},
        {"pasteFromClipboard", [&] { return open()->Data().m_bInverted; }},
        {"pickSourceColor", [&] { return open()->IsPickingSrc(); }},
        {"pickDestinationColor", [&] { return open()->IsPickingDst() && !open()->IsPickingSrc(); }},
        {"moveLayerUp", [&] { return open()->GetIndex() == 0; }},
        {"moveLayerDown", [&] { return open()->GetIndex() == 1; }},
        {"openLayer1", [&] { return list->GetOpenLayer() == 0; }},
        {"openLayer1", [&] { return list->GetOpenLayer() == -1; }},
        {"newLayer", [&] { return list->GetLayerCount() == 3 && list->GetOpenLayer() == 2; }},
        {"deleteLayer", [&] { return list->GetLayerCount() == 2; }},
    };
    for (const Case& c : cases) {
        fire(c.action);
        EXPECT_TRUE(c.done()) << c.action;
        // An armed source pick disables the list, so it is ended before the next action.
        list->StopPicking();
    }
}

}  // namespace
