// The network database: where its folder is, what the chooser lists, loading, storing and deleting
// entries, and damaged or hostile folders.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "engine/ops/ai/network.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/postprocessing/ppdock_test_util.h"

namespace {

using D = HDRPostProcessingDockWidget;

// Registers itself for its lifetime and answers no to both questions, so deleting runs without a
// query that would block the test. The registration holds a plain pointer, so the object has to
// outlive the actions it is meant for.
class NoQuestions : public GUI::IMessageOptions {
public:
    NoQuestions() { GUI::SetMessageOptions(this); }
    ~NoQuestions() override { GUI::SetMessageOptions(nullptr); }
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return false; }
};

// A network of block size sx in the trainer.
void MakeNetwork(int sx)
{
    MP_NN_Reset();
    // The block size sx is what the tests read back through MP_NN_GetSourceBlockWidth to tell
    // which file was loaded.
    ASSERT_EQ(MP_NN_Configure(sx, sx, 1, 1, 56, 1, 3, 3, 1, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 7), 0);
    MP_NN_InitWeights();
}

void Touch(const QString& path, const QByteArray& bytes = {})
{
    // WriteOnly creates the file or empties an existing one, and the destructor closes it, so the
    // bytes are on disk when the function returns. Without bytes the file has length zero, which
    // is enough for the list.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Entries(const QComboBox* combo)
{
    // Rows without a text are kept as empty strings, so a position in the result is also the index
    // in the chooser.
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// A database in the temporary home's default folder and an empty folder of program networks.
class NetworkDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        // The folder must be there before a dock is built, as the dock fills its chooser during
        // construction.
        ASSERT_TRUE(QDir().mkpath(folder()));
        // This path is static and shared by all docks. TearDown clears it, because the temporary
        // directory behind it disappears with the fixture.
        D::setSystemNNDatabasePath(m_System.path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        D::setSystemNNDatabasePath(QString());
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
    }
    QString folder() const { return m_Home.Path() + QStringLiteral("/BrimvaleData/AI/"); }
    QString system() const { return m_System.path() + QLatin1Char('/'); }
    // Writes the trainer's network of block size sx as path.
    void Store(D& dock, const QString& path, int sx)
    {
        // Writing goes through the trainer and replaces what it held. The reset at the end empties
        // it again, so a network found there later can only come from a file.
        MakeNetwork(sx);
        dock.ExportNNToPath(path, false);
        // The export reports failure through lastNNError; an empty text means success.
        ASSERT_TRUE(dock.lastNNError().isEmpty()) << dock.lastNNError().toStdString();
        MP_NN_Reset();
    }

    // Members are constructed before SetUp runs, so folder() and system() already have their
    // directories there, and each test gets fresh ones.
    test_support::TempHome m_Home;
    QTemporaryDir m_System;
};

}  // namespace

TEST_F(NetworkDatabase, FolderComesFromTheIniFileWhenAbsolute)
{
    EXPECT_EQ(D::getNNDatabasePath(), folder());
    EXPECT_FALSE(QFile::exists(m_Home.UserFolder() + QStringLiteral("/nndatabasepath.ini")));  // reading makes none
    QDir().mkpath(m_Home.UserFolder());
    const QString ini = m_Home.UserFolder() + QStringLiteral("/nndatabasepath.ini");
    // Backslashes become slashes and a missing slash is added at the end: \nets\mine is stored as
    // /nets/mine/. The path below that already ends in a slash gets no second one.
    D::setNNDatabasePath(QStringLiteral("%1\\nets\\mine").arg(m_Home.Path()));
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("NNDatabasePath")).toString(),
              m_Home.Path() + QStringLiteral("/nets/mine/"));
    EXPECT_EQ(D::getNNDatabasePath(), m_Home.Path() + QStringLiteral("/nets/mine/"));
    D::setNNDatabasePath(m_Home.Path() + QStringLiteral("/nets/"));
    EXPECT_EQ(D::getNNDatabasePath(), m_Home.Path() + QStringLiteral("/nets/"));
    // An empty and a relative value are both ignored in favour of the default folder, so the
    // result cannot depend on the working directory.
    for (const char* stored : {"", "relative/nets/"}) {
        // The temporary QSettings is destroyed at the end of the statement and writes the file
        // then, so the next line reads the new value.
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("NNDatabasePath"), QLatin1String(stored));
        EXPECT_EQ(D::getNNDatabasePath(), folder()) << stored;
    }
}

TEST_F(NetworkDatabase, ListShowsProgramThenUserNetworksByCharacterCodes)
{
    // The names cover the listing rules. Capitals sort before small letters, so B, Model and N
    // precede a. N.ai and N.xai give two entries, the extension counts in capitals too,
    // a.xai.b.xai loses both extensions and shows as a.b, and notes.txt is left out.
    for (const char* name : {"a.xai", "B.xai", "N.ai", "N.xai", "a.xai.b.xai", "Model.XAI", "notes.txt"})
        Touch(folder() + QLatin1String(name));
    QDir().mkpath(folder() + QStringLiteral("x.xai"));  // a directory is no network
    {
        const auto built = ppdocktest::Build();
        EXPECT_EQ(Entries(built.dock->m_pNNComboBox),
                  QStringList({"NN none selected", "", "B", "Model", "N", "N", "a", "a.b"}));
        EXPECT_EQ(built.dock->m_pNNComboBox->currentIndex(), 0);
    }
    // The inner block has ended the first dock. A second one is built so that its construction
    // reads both folders; the program's entry then comes first, with an empty row on each side.
    Touch(system() + QStringLiteral("S.xai"));
    const auto built = ppdocktest::Build();
    const QComboBox* combo = built.dock->m_pNNComboBox;
    EXPECT_EQ(Entries(combo), QStringList({"NN none selected", "", "S", "", "B", "Model", "N", "N", "a", "a.b"}));
    // The item data tells the two sources apart: 1 for a program network, 0 for one of the user's.
    EXPECT_EQ(combo->itemData(2).toInt(), 1);
    EXPECT_EQ(combo->itemData(4).toInt(), 0);
    // toInt also gives 0 for missing data, so only isValid separates the first entry from a user
    // network.
    EXPECT_FALSE(combo->itemData(0).isValid());
}

TEST_F(NetworkDatabase, ChoosingLoadsTheDescriptionAndRenders)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    // The different block sizes, 3 and 5, show below which of the two files was loaded.
    Store(dock, folder() + QStringLiteral("N.xai"), 3);
    Store(dock, system() + QStringLiteral("Sys.xai"), 5);
    Touch(folder() + QStringLiteral("N.ai"));  // the older form of the same name reads N.xai
    // The files were made after the dock, so the chooser has to be filled again before it knows
    // them.
    dock.fillNNDatabaseComboBox();
    ASSERT_EQ(Entries(dock.m_pNNComboBox), QStringList({"NN none selected", "", "Sys", "", "N", "N"}));
    int renders = 0;
    QObject::connect(&dock, &D::updateCurrentPostProcessing, &dock, [&renders] { ++renders; });
    // Unchecked on purpose: the reset state has this button checked, so finding it checked after
    // loading proves the reset.
    dock.m_pNNCheckImprovementButton->setChecked(false);
    // Indexes 4 and 5 are the two entries named N, and 2 is the program's network. 1 and 3 are the
    // empty rows.
    for (int index : {4, 5, 2}) {
        dock.m_pNNComboBox->setCurrentIndex(index);
        EXPECT_EQ(MP_NN_GetSourceBlockWidth(), index == 2 ? 5 : 3) << index;
        EXPECT_TRUE(dock.m_pNNCheckImprovementButton->isChecked());  // the trainer was reset first
        EXPECT_FALSE(dock.m_pNNIntensitySlider->isHidden());
        EXPECT_TRUE(dock.m_pNNSetDatabaseFolderButton->isHidden());
    }
    EXPECT_EQ(renders, 3);
    dock.m_pNNComboBox->setCurrentIndex(0);  // the first entry loads nothing
    EXPECT_GT(MP_NN_GetNeuronCount(), 0u);
    // The network is still in the trainer, yet the folder button is back: it follows the entry in
    // the chooser and not the neuron count.
    dock.updateNNArea();
    EXPECT_FALSE(dock.m_pNNSetDatabaseFolderButton->isHidden());
    EXPECT_EQ(renders, 3);
}

TEST_F(NetworkDatabase, StoringProposesTheNameAndStaysInTheFolder)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    Store(dock, folder() + QStringLiteral("Cur.xai"), 3);
    dock.fillNNDatabaseComboBox();
    // Choosing Cur makes it the name proposed by the first dialog.
    dock.m_pNNComboBox->setCurrentIndex(2);
    ASSERT_GT(MP_NN_GetNeuronCount(), 0u);
    const QString longName(300, QLatin1Char('n'));
    // Typed names and the files they lead to. The path part of ../x is dropped, an extension typed
    // by the user stays part of the name, so N.xai becomes N.xai.xai, and 300 characters are cut
    // to 200 before the extension is added.
    const struct {
        QString typed;
        QString file;
    } cases[] = {
        {QStringLiteral("../x"), QStringLiteral("x.xai")},
        {QStringLiteral("N.xai"), QStringLiteral("N.xai.xai")},
        {longName, QString(200, QLatin1Char('n')) + QStringLiteral(".xai")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.left(20).toStdString());
        QString proposal;
        test_support::WhenModal([&](QWidget* modal) {
            auto* input = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(input, nullptr);
            // The proposal has to be read before the typed name overwrites it.
            proposal = input->textValue();
            input->setTextValue(c.typed);
            input->accept();
        });
        dock.NNAddDatabaseButtonClicked();
        EXPECT_TRUE(QFile::exists(folder() + c.file));
        // Each network is stored as two files. Cutting the last four characters removes only the
        // final extension, so N.xai.xai is paired with N.xai.dat.
        EXPECT_TRUE(QFile::exists(folder() + c.file.chopped(4) + QStringLiteral(".dat")));
        // The loop variable is a reference, so comparing addresses finds the first row. Only then
        // was Cur the chosen entry; storing selects the new network, and the chooser is then put
        // back to its first entry.
        if (&c == &cases[0]) {
            EXPECT_EQ(proposal, QStringLiteral("Cur"));
            EXPECT_EQ(dock.m_pNNComboBox->currentText(), QStringLiteral("x"));
            dock.m_pNNComboBox->setCurrentIndex(0);
        }
    }
    // This is where ../x would have ended up if the path had been taken as typed.
    EXPECT_FALSE(QFile::exists(m_Home.Path() + QStringLiteral("/BrimvaleData/x.xai")));
    // From the first entry the proposal is built from the trainer's network.
    QString proposal;
    test_support::WhenModal([&](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(input, nullptr);
        proposal = input->textValue();
        // Only the proposal is wanted here, so the dialog is cancelled.
        input->reject();
    });
    dock.m_pNNComboBox->setCurrentIndex(0);
    dock.NNAddDatabaseButtonClicked();
    // Going to the first entry left the network from Cur.xai in the trainer, and the 3x3 in the
    // name is its block size.
    EXPECT_EQ(proposal, QStringLiteral("NN name_3x3CC_40NN _T"));  // shape type -1, untranslated
}

TEST_F(NetworkDatabase, DeletingRemovesAllFormsAndKeepsTheTrainersNetwork)
{
    // Must be in place before the delete call, which could otherwise open a query and wait for an
    // answer.
    NoQuestions quiet;
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    Store(dock, folder() + QStringLiteral("N.xai"), 3);
    Touch(folder() + QStringLiteral("N.ai"));
    Touch(m_Home.Path() + QStringLiteral("/BrimvaleData/N.dat"));  // beside the folder, must stay
    dock.fillNNDatabaseComboBox();
    // Index 2 is just one of the two entries named N; deleting it takes the files of both along
    // with the side file.
    dock.m_pNNComboBox->setCurrentIndex(2);
    ASSERT_GT(MP_NN_GetNeuronCount(), 0u);
    dock.NNDelDatabaseButtonClicked();
    for (const char* ext : {".ai", ".xai", ".dat"}) EXPECT_FALSE(QFile::exists(folder() + "N" + ext)) << ext;
    EXPECT_TRUE(QFile::exists(m_Home.Path() + QStringLiteral("/BrimvaleData/N.dat")));
    EXPECT_EQ(Entries(dock.m_pNNComboBox), QStringList({"NN none selected", ""}));
    // The chooser falls back to its first entry, which loads nothing, so the network in the
    // trainer stays usable after its files are gone.
    EXPECT_EQ(dock.m_pNNComboBox->currentIndex(), 0);
    EXPECT_GT(MP_NN_GetNeuronCount(), 0u);
}

TEST_F(NetworkDatabase, DamagedEntriesAreReportedAndLoadNothing)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    Touch(folder() + QStringLiteral("y.xai"));                       // empty description
    Store(dock, folder() + QStringLiteral("z.xai"), 3);
    // The description stays intact here, so loading gets past it and fails only at the side file.
    // The entry y fails at the description already.
    QFile::resize(folder() + QStringLiteral("z.dat"), 7);           // side file too short
    dock.fillNNDatabaseComboBox();
    // Both are listed all the same, because the list goes by file names and does not check the
    // contents.
    ASSERT_EQ(Entries(dock.m_pNNComboBox), QStringList({"NN none selected", "", "y", "z"}));
    for (int index : {2, 3}) {
        SCOPED_TRACE(index);
        bool reported = false;
        test_support::WhenModal([&](QWidget* modal) {
            reported = qobject_cast<QMessageBox*>(modal) != nullptr;
            modal->close();
        });
        // The trainer is filled first. Otherwise a count of zero after the failed load would say
        // nothing about the reset.
        MakeNetwork(2);
        dock.m_pNNComboBox->setCurrentIndex(index);
        EXPECT_TRUE(reported);
        EXPECT_FALSE(dock.lastNNError().isEmpty());
        EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);  // nothing half loaded, the former network went with the reset
        EXPECT_TRUE(dock.m_pNNIntensitySlider->isHidden());
    }
}

// A folder that cannot take the files (here a directory in the way, which also holds when the tests run
// with rights that ignore file modes).
TEST_F(NetworkDatabase, AnUnwritableTargetShowsTheError)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    MakeNetwork(3);
    // Both target names are taken by directories, and a directory cannot be opened as a file for
    // writing.
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("ro.xai")));
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("ro.dat")));
    bool reported = false, asked = false;
    test_support::WhenModal([&](QWidget* modal) {
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            asked = true;
            input->setTextValue(QStringLiteral("ro"));
            input->accept();
            // Two dialogs follow each other in one call. The second handler is set up only once
            // the name dialog has been accepted, so it meets the box that comes next.
            test_support::WhenModal([&](QWidget* box) {
                reported = qobject_cast<QMessageBox*>(box) != nullptr;
                box->close();
            });
        }
    });
    dock.NNAddDatabaseButtonClicked();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(reported);
    // The failed attempt must not have replaced or removed what stood in the way.
    EXPECT_TRUE(QFileInfo(folder() + QStringLiteral("ro.xai")).isDir());
}

// For looking at by eye: with QUORREL_SHOT_DIR set, the area with a network chosen from the database is
// kept there as nn_area.png; the chooser, the folder button and, with the network, intensity and protect.
TEST_F(NetworkDatabase, AreaWithAChosenNetworkOnScreen)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    Store(dock, folder() + QStringLiteral("Portrait soft.xai"), 3);
    dock.fillNNDatabaseComboBox();
    dock.m_pNNComboBox->setCurrentIndex(2);
    // The group has a fixed width; the extra 40 pixels leave room for the dock's own margins.
    dock.resize(dock.m_pNNGroupBox->maximumWidth() + 40, 700);
    dock.show();
    // Parents may be hidden as well, so every widget between the group and the dock is shown.
    for (QWidget* w = dock.m_pNNGroupBox; w != nullptr && w != &dock; w = w->parentWidget()) w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    QCoreApplication::processEvents();
    const QRect box = dock.m_pNNGroupBox->rect();
    // The casts give the list a single element type, without which the braces could not be used in
    // the loop.
    for (QWidget* w : {static_cast<QWidget*>(dock.m_pNNComboBox), static_cast<QWidget*>(dock.m_pNNIntensitySlider),
                       static_cast<QWidget*>(dock.m_pNNProtectComboBox), static_cast<QWidget*>(dock.m_pNNActiveButton)}) {
        EXPECT_TRUE(w->isVisible());
        // A widget's position is relative to its direct parent, so it is mapped to the group
        // before the two rectangles are compared.
        const QRect r(w->mapTo(dock.m_pNNGroupBox, QPoint(0, 0)), w->size());
        EXPECT_TRUE(box.contains(r)) << w->metaObject()->className();
    }
    // Without the variable no picture is written, but the checks above run in any case.
    if (qEnvironmentVariableIsSet("QUORREL_SHOT_DIR"))
        dock.m_pNNGroupBox->grab().save(qEnvironmentVariable("QUORREL_SHOT_DIR") + QStringLiteral("/nn_area.png"));
}
