// Whole projects with every key off its default: a window saves its project, a generator gives every key
// the participants wrote a value of its own, a fresh window opens the file and saves it again, and each key
// must come back to its own value; a second open and save gives the same bytes. Undo points are project
// saves and go through the same comparison. The rule table is the census: a key no rule names fails.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QSettings>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/project.h"
#include "tests/ui/mainwindow/mainwindow_project_support.h"

using project_test::ProjectWindowTest;

namespace {

// How the generator gives a key its value and how the comparison checks what came back.
enum class EKind {
    Fraction,  // a slider's relative value: a value of its own in 0.05 .. 0.95, back within half a step of
               // the coarsest slider (1/50)
    Switch,    // a check: the opposite of what the window wrote
    Choice,    // an entry of a list: the first listed value the window did not write
    OneOf,     // a switch of a group of which one is on: the last one the window left off goes on
    Number,    // a free number: a value of its own in [low, high], back within a thousandth of the range
    Text,      // a text of its own
    Same,      // a constant, or tied to the image or the side files: kept, and back as it was
    Reset,     // written but not read back: after the open it holds what the window wrote before
};

struct SRule {
    const char* pattern;     // regular expression for the whole key
    EKind kind;
    const char* type;        // the stored type the rule is for (nullptr: any)
    double low = 0.0, high = 1.0;
    std::vector<QString> choices = {};
    double tolerance = 0.0;  // a Number's own; 0: a thousandth of its range
};

constexpr const char* kFloat = "float";
constexpr const char* kBool = "bool";
constexpr const char* kInt = "int";
constexpr const char* kDouble = "double";

// The rules, first match wins. Keys of controls the panels build from their own tables are matched by
// their group and stored type, so a control that joins a panel joins the round trip; a key of a new kind
// or a new participant matches nothing and fails the census until it gets its rule here.
const std::vector<SRule>& Rules()
{
    static const std::vector<SRule> rules = {
        // The main window's header.
        {"Version|VersionMajor|VersionMinor|VersionBuild|SaveMode|IsActualProjectUndo|0KeyCount", EKind::Same, nullptr},
        {"PostProcessing|VideoIsLoaded", EKind::Switch, kBool},
        {"VideoFilePath", EKind::Text, nullptr},
        {"VideoFrameNr", EKind::Choice, kInt, 0, 0, {"17"}},
        {"VideoDuration", EKind::Number, kFloat, 1.0, 100.0},
        // The series: sizes and the first exposure's roles belong to its side files.
        {"ExposureSeries/(Size|Width|Height|WidthPrev|HeightPrev)", EKind::Same, nullptr},
        {"ExposureSeries/ScalingFactor", EKind::Number, kFloat, 0.2, 1.0},
        // The fusion the picture was merged with comes back into the operator dock.
        {"ExposureSeries/Fusion", EKind::Choice, kInt, 0, 0, {"1"}},
        {"ExposureSeries/FusionMetric", EKind::Choice, kInt, 0, 0, {"3"}},
        {"ExposureSeries/FusionSum", EKind::Choice, kInt, 0, 0, {"2"}},
        {"ExposureSeries/FusionSharp", EKind::Switch, kBool},
        {"Exposure0000/(FileName|FilePath)", EKind::Text, nullptr},
        {"Exposure0000/(Active|Master|Synthetic)", EKind::Same, kBool},
        {"Exposure0000/(Dark|Flat)", EKind::Switch, kBool},
        {"Exposure0000/AvgLuminance", EKind::Number, kFloat, 0.0, 1.0},
        // The weight passes through the exposure dock's weight slider on open.
        {"Exposure0000/GlobalWeight", EKind::Number, kFloat, 0.0, 1.0, {}, 0.02},
        {"Exposure0000/ExposureValue", EKind::Number, kFloat, -3.0, 3.0},
        // Exposure and HDR operator docks.
        {"ExposureDock/Preset", EKind::Choice, kInt, 0, 0, {"2", "0"}},
        // The operator's preset is applied when the dock reads it, after its sliders: kept as written.
        {"OperatorDock/Preset", EKind::Same, kInt},
        {"OperatorDock/Operator", EKind::Choice, kInt, 0, 0, {"0"}},
        {"OperatorDock/m_pDeGhostGradientComboBox", EKind::Choice, kInt, 0, 0, {"2", "0"}},
        {"OperatorDock/m_pDeGhostLocalComboBox", EKind::Choice, kInt, 0, 0, {"1", "0"}},
        {"OperatorDock/m_pDeGhostGradientButton\\d", EKind::OneOf, kBool},
        {"OperatorDock/.*", EKind::Fraction, kFloat},
        {"OperatorDock/.*", EKind::Switch, kBool},
        // Presets dock.
        {"PresetsDock/(ScrollHorPos|ScrollVerPos)", EKind::Same, kInt},
        // The entry is stored as the highlighted one, which an open marks only once the previews are drawn:
        // a save straight after an open writes none.
        {"PresetsDock/Selected", EKind::Choice, kInt, 0, 0, {"-1"}},
        {"Filter/Button\\d+", EKind::OneOf, kBool},
        // Video dock.
        {"CVideoDockWidget/DstDesc/PersistentSettings/eCodec", EKind::Choice, nullptr, 0, 0, {"eCODEC1"}},
        {"CVideoDockWidget/DstDesc/PersistentSettings/eQuality", EKind::Choice, nullptr, 0, 0, {"eNORMAL"}},
        {"CVideoDockWidget/DstDesc/PersistentSettings/eArtefact", EKind::Choice, nullptr, 0, 0, {"eSTRONG"}},
        {"CVideoDockWidget/DstDesc/m_strPath", EKind::Reset, nullptr},
        {"CVideoDockWidget/SrcDesc/m_strPath", EKind::Text, nullptr},
        {"CVideoDockWidget/DstDesc/m_iResolution", EKind::Same, nullptr},
        {"CVideoDockWidget/DstDesc/m_fFPS", EKind::Number, kFloat, 10.0, 60.0},
        {"CVideoDockWidget/SrcDesc/m_fPosRangeMinRel", EKind::Number, kFloat, 0.0, 0.4},
        {"CVideoDockWidget/SrcDesc/m_fPosRangeMaxRel", EKind::Number, kFloat, 0.6, 1.0},
        {"CVideoDockWidget/Timeline/m_fXPosRel", EKind::Number, kFloat, 0.0, 1.0},
        {"CVideoDockWidget/.*", EKind::Switch, kBool},
        // Post-processing panel: written but set back on open.
        {"PostProcessingDock/(TonemappingEdgeProtectExponent|StructureDetection.*|RadarActual.|RadarLast.)", EKind::Reset, nullptr},
        {"PostProcessingDock/(TonemappingMultipleMode|RadarMode|Radar|RadarLocked)", EKind::Reset, nullptr},
        {"PostProcessingDock/m_pGrain(Analog|Fraktal)(Random|Reset)Button", EKind::Reset, kBool},
        {"PostProcessingDock/m_pNNIter\\d+Button", EKind::Reset, kBool},
        // ... numbers that are no slider positions,
        {"PostProcessingDock/Optimizer.*Trend", EKind::Number, kFloat, -1.0, 1.0},
        {"PostProcessingDock/m_pGrain(Analog|Fraktal)RandomValue", EKind::Number, kFloat, 0.0, 1.0},
        {"PostProcessingDock/m_pNNIterSpinBox", EKind::Choice, kDouble, 0, 0, {"250"}},
        {"PostProcessingDock/m_pNNTrainImageGridSize(Width|Height)SpinBox", EKind::Choice, kDouble, 0, 0, {"3"}},
        {"PostProcessingDock/m_pNNSubdivideSpinBox", EKind::Same, kDouble},
        // ... combo boxes (entry 1 of the protect lists and of the film types is a separator),
        {"PostProcessingDock/FilmTyp", EKind::Choice, kInt, 0, 0, {"3"}},
        {"PostProcessingDock/FilmTypPrePost", EKind::Choice, kInt, 0, 0, {"0"}},
        {"PostProcessingDock/HSLBlendMethod", EKind::Choice, kInt, 0, 0, {"2"}},
        {"PostProcessingDock/OptimizeType", EKind::Choice, kInt, 0, 0, {"9"}},
        {"PostProcessingDock/m_p.*ProtectComboBox", EKind::Choice, kInt, 0, 0, {"10"}},
        {"PostProcessingDock/m_pGrainQualityComboBox", EKind::Choice, kInt, 0, 0, {"2"}},
        {"PostProcessingDock/(m_pLUTColortoneColorspaceComboBox|m_pLUTLayerComboBox)", EKind::Choice, kInt, 0, 0, {"1"}},
        {"PostProcessingDock/m_pNNComboBox", EKind::Same, kInt},  // one entry without networks of the user
        // ... groups of which one switch is on,
        {"PostProcessingDock/ColorTonesTyp\\d", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pGrainAnalogFormButton\\d", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pGrainAnalogMaskButton\\d", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pGrainSpaceButton\\d", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pLUTSize\\d+Button", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pLUTType\\dButton", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pNNGrid\\d+Button", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pNNPrecision(\\d+|Max)Button", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pNNSize\\d+Button", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pNNDestSize\\dButton", EKind::OneOf, kBool},
        {"PostProcessingDock/m_pNNSubdivideMode\\dButton", EKind::OneOf, kBool},
        // ... and every other slider and switch of the panel.
        {"PostProcessingDock/.*", EKind::Fraction, kFloat},
        {"PostProcessingDock/.*", EKind::Switch, kBool},
    };
    return rules;
}

const SRule* RuleFor(const QString& key, const QVariant& typed)
{
    for (const SRule& rule : Rules()) {
        if (rule.type != nullptr && QLatin1String(typed.typeName()) != QLatin1String(rule.type)) continue;
        if (QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(rule.pattern))).match(key).hasMatch())
            return &rule;
    }
    return nullptr;
}

// Values of their own: the fractional parts of multiples of the golden ratio lie far apart for neighbours
// in writing order, so a key read with a neighbour's value shows.
double Spread(int ordinal)
{
    const double f = std::fmod(double(ordinal + 1) * 0.6180339887498949, 1.0);
    return 0.05 + 0.9 * f;
}

// One key's value as written by the generator, and what must come back.
struct SGiven {
    const SRule* rule = nullptr;
    QVariant before;  // what the window wrote
    QVariant given;   // what the generator wrote in its place
};

// The keys of every participant with their stored types: written into a scratch file that is never read
// back, so each value keeps the type it was written with.
std::map<QString, QVariant> TypedKeys(const QString& folder)
{
    std::map<QString, QVariant> typed;
    QSettings scratch(folder + QStringLiteral("/typed.ini"), QSettings::IniFormat);
    QDir().mkpath(folder + QStringLiteral("/typed"));
    ProjectFile::SHeader().Write(scratch);
    IProject::SaveAll(&scratch, folder + QStringLiteral("/typed"));
    for (const QString& key : scratch.allKeys()) typed[key] = scratch.value(key);
    return typed;
}

// Gives every key of the project file its value; a key without a rule fails the census.
std::map<QString, SGiven> Generate(const QString& projectPath, const std::map<QString, QVariant>& typed)
{
    std::map<QString, SGiven> givenKeys;
    QSettings file(projectPath, QSettings::IniFormat);
    int ordinal = 0;
    for (const QString& key : file.allKeys()) {
        const auto t = typed.find(key);
        const QVariant type = t != typed.end() ? t->second : QVariant();
        const SRule* rule = RuleFor(key, type);
        if (rule == nullptr) {
            ADD_FAILURE() << "no rule checks the key " << key.toStdString() << " (" << type.typeName() << ")";
            continue;
        }
        SGiven g{rule, file.value(key), file.value(key)};
        switch (rule->kind) {
        case EKind::Fraction: g.given = QString::number(Spread(ordinal++), 'f', 4); break;
        case EKind::Number:
            g.given = QString::number(rule->low + (rule->high - rule->low) * Spread(ordinal++), 'f', 4);
            break;
        case EKind::Switch: g.given = !g.before.toBool(); break;
        case EKind::Choice:
            for (const QString& c : rule->choices)
                if (c != g.before.toString()) {
                    g.given = c;
                    break;
                }
            break;
        case EKind::OneOf: break;  // below, once the whole group is known
        case EKind::Text: g.given = QStringLiteral("Probe %1").arg(ordinal++); break;
        case EKind::Same: break;
        case EKind::Reset:
            if (type.typeId() == QMetaType::Bool)
                g.given = !g.before.toBool();
            else if (type.typeId() == QMetaType::Int)
                g.given = g.before.toInt() + 1;
            else
                g.given = QString::number(Spread(ordinal++), 'f', 4);
            break;
        }
        givenKeys[key] = g;
    }
    // Each group turns on its last member that was off, and every other member off.
    std::map<const SRule*, QString> groupOn;
    for (const auto& [key, g] : givenKeys)
        if (g.rule->kind == EKind::OneOf && !g.before.toBool()) groupOn[g.rule] = key;
    for (auto& [key, g] : givenKeys)
        if (g.rule->kind == EKind::OneOf) g.given = groupOn[g.rule] == key;
    for (const auto& [key, g] : givenKeys) file.setValue(key, g.given);
    return givenKeys;
}

// Compares the keys of the saved file with the given values, naming every key that differs.
void Compare(const std::map<QString, SGiven>& givenKeys, const QString& projectPath)
{
    const QSettings file(projectPath, QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    for (const QString& key : keys)
        if (givenKeys.count(key) == 0) ADD_FAILURE() << "the second save wrote the key " << key.toStdString() << " the first did not";
    for (const auto& [key, g] : givenKeys) {
        const std::string name = key.toStdString();
        if (!file.contains(key)) {
            ADD_FAILURE() << "the second save lacks the key " << name;
            continue;
        }
        const QString back = file.value(key).toString();
        const QString expected = g.rule->kind == EKind::Reset ? g.before.toString() : g.given.toString();
        bool same = back == expected;
        if (g.rule->kind == EKind::Fraction || g.rule->kind == EKind::Number) {
            const double tolerance = g.rule->kind == EKind::Fraction ? 0.0101
                                     : g.rule->tolerance > 0.0    ? g.rule->tolerance
                                                                  : (g.rule->high - g.rule->low) * 0.001;
            same = std::fabs(back.toDouble() - expected.toDouble()) <= tolerance;
        }
        if (!same)
            ADD_FAILURE() << name << ": expected " << expected.toStdString() << ", came back as " << back.toStdString()
                          << (g.rule->kind == EKind::Reset ? " (set back on open)" : "");
    }
}

// Every file of a project's data folder by its path inside the folder.
std::map<QString, QByteArray> DataFiles(const QString& projectPath)
{
    std::map<QString, QByteArray> files;
    const QString folder = ProjectFile::SPaths::Of(projectPath).dataFolder;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) files[path.mid(folder.size())] = file.readAll();
    }
    return files;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line where two texts differ.
std::string FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const QByteArrayList left = a.split('\n'), right = b.split('\n');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QByteArray l = i < left.size() ? left[i] : QByteArray("(end)");
        const QByteArray r = i < right.size() ? right[i] : QByteArray("(end)");
        if (l != r) return "line " + std::to_string(i + 1) + ": " + l.left(200).toStdString() + " | " + r.left(200).toStdString();
    }
    return std::string();
}

void ExpectSameProject(const QString& a, const QString& b)
{
    EXPECT_EQ(FirstDifference(Bytes(a), Bytes(b)), "") << "project files";
    const std::map<QString, QByteArray> left = DataFiles(a), right = DataFiles(b);
    for (const auto& [name, bytes] : left) {
        const auto other = right.find(name);
        if (other == right.end())
            ADD_FAILURE() << "data file " << name.toStdString() << " missing from the second save";
        else
            EXPECT_EQ(FirstDifference(bytes, other->second), "") << "data file " << name.toStdString();
    }
    for (const auto& [name, bytes] : right)
        if (left.count(name) == 0) ADD_FAILURE() << "data file " << name.toStdString() << " only in the second save";
}

class ProjectRoundTrip : public ProjectWindowTest {
protected:
    // A window that saved its project, then opened it with every key given a value of its own.
    void OpenGenerated(std::map<QString, SGiven>& givenKeys)
    {
        LoadSeries(true);
        const std::map<QString, QVariant> typed = TypedKeys(folder.path());
        const QString generated = ProjectPath("generated.quorrelProject");
        SaveAs(generated);
        givenKeys = Generate(generated, typed);
        ASSERT_FALSE(HasFailure()) << "every key needs a rule";
        // The window has only ever held what it wrote itself: a key read from the wrong place shows.
        ASSERT_TRUE(window->newProject());
        window->openProject(generated);
        ASSERT_NE(window->exposureSeries(), nullptr) << window->lastProjectError().toStdString();
    }
    void SaveAs(const QString& path)
    {
        // The applied preset is marked once its preview is drawn.
        window->presetsDock()->waitForPreviews();
        answers = {path};
        window->saveProjectAs();
        ASSERT_EQ(window->projectPath(), path);
    }
};

}  // namespace

TEST_F(ProjectRoundTrip, EveryKeyOffItsDefaultComesBackUnderItsOwnKeyAndASecondSaveIsTheSame)
{
    std::map<QString, SGiven> givenKeys;
    ASSERT_NO_FATAL_FAILURE(OpenGenerated(givenKeys));
    const QString first = ProjectPath("first.quorrelProject"), second = ProjectPath("second.quorrelProject");
    SaveAs(first);
    Compare(givenKeys, first);

    ASSERT_TRUE(window->newProject());
    window->openProject(first);
    ASSERT_NE(window->exposureSeries(), nullptr);
    SaveAs(second);
    ExpectSameProject(first, second);
}

// An undo point is a project save: it holds every key of the project with the project's value (and its
// mark), its date is its only other key, and restoring it gives back the same project.
TEST_F(ProjectRoundTrip, AnUndoPointOfAFullyPopulatedProjectHoldsEveryKeyAndRestoresItWhole)
{
    std::map<QString, SGiven> givenKeys;
    ASSERT_NO_FATAL_FAILURE(OpenGenerated(givenKeys));
    const QString first = ProjectPath("first.quorrelProject"), restored = ProjectPath("restored.quorrelProject");
    // The point first: a project saved while points exist carries them, so both saves below do.
    window->saveUndoPoint();
    ASSERT_EQ(window->undoLevel(), 0);
    SaveAs(first);
    const QString point = home.UserFolder() + QStringLiteral("/temp0/undo.quorrelProject");
    {
        const QSettings project(first, QSettings::IniFormat), undo(point, QSettings::IniFormat);
        EXPECT_EQ(undo.allKeys(), project.allKeys());
        for (const QString& key : project.allKeys()) {
            const QString expected = key == QLatin1String("IsActualProjectUndo") ? QStringLiteral("true")
                                                                                : project.value(key).toString();
            EXPECT_EQ(undo.value(key).toString().toStdString(), expected.toStdString()) << key.toStdString();
        }
        const QSettings date(home.UserFolder() + QStringLiteral("/temp0/datetime.ini"), QSettings::IniFormat);
        EXPECT_EQ(date.allKeys(), QStringList{QStringLiteral("datetime")});
        EXPECT_FALSE(date.value(QStringLiteral("datetime")).toString().isEmpty());
    }

    ASSERT_TRUE(window->loadUndoPoint(0));
    SaveAs(restored);
    ExpectSameProject(first, restored);
}
