// Every theme icon the program asks for by name has a picture in the embedded theme, so no command or
// control shows an empty icon. The names are gathered from the sources: literal names handed to
// QIcon::fromTheme, the icon columns of the command and control tables and the names handed to the button
// helpers. The same holds for the cursors and the pictures under ":/images/", each at the size its
// drawing code expects. Every theme icon stands out from the dark and the bright design's background, since
// both designs use the same icons. With QUORREL_SCREENSHOT_DIR set, a contact sheet of every theme icon at
// 16, 32 and 50 pixels on the dark and the bright design is written as icon_contact_sheet.png.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "gui/kit/icons.h"
#include "ui/benchmark/benchmarkwindow.h"

namespace {

// Every capture of patterns in the files below folder matching the name filters.
QSet<QString> CapturesInSources(const QStringList& folders, const QStringList& filters,
                                std::initializer_list<QRegularExpression> patterns)
{
    QSet<QString> names;
    for (const QString& folder : folders) {
        QDirIterator it(QStringLiteral(QUORREL_SOURCE_DIR "/") + folder, filters, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpression& re : patterns) {
                for (auto m = re.globalMatch(text); m.hasNext();) {
                    const QRegularExpressionMatch found = m.next();
                    for (int group = 1; group <= found.lastCapturedIndex(); ++group)
                        if (!found.captured(group).isEmpty()) names.insert(found.captured(group));
                }
            }
        }
    }
    return names;
}

// A picture counts as drawn when it is not one flat colour.
bool HasDrawing(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) != argb.pixel(0, 0)) return true;
    return false;
}

// The window backgrounds of the dark and the bright design, which the icons sit on.
const QColor kDesignBackgrounds[2] = {QColor(0x2E2E2E), QColor(0xD8D8D8)};

// How far an icon stands out from a background at 16 x 16 pixels: the luminance differences its pixels make
// over the background, summed, in pixels of full contrast.
double Contrast(const QImage& icon, const QColor& background)
{
    const QImage small = icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    const auto luminance = [](double r, double g, double b) { return 0.2126 * r + 0.7152 * g + 0.0722 * b; };
    const double ground = luminance(background.red(), background.green(), background.blue());
    double sum = 0.0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = small.pixel(x, y);
            const double alpha = qAlpha(p) / 255.0;
            const double over = luminance(qRed(p), qGreen(p), qBlue(p)) * alpha + ground * (1.0 - alpha);
            sum += std::abs(over - ground) / 255.0;
        }
    return sum;
}

QSet<QString> IconNamesInSources()
{
    static const QRegularExpression patterns[] = {
        // QIcon::fromTheme(QStringLiteral("Name")) and its Latin-1 forms.
        QRegularExpression(QStringLiteral(R"re(fromTheme\((?:QStringLiteral|QLatin1String|QString::fromLatin1)\("([^"%]+)"\))re")),
        // The command table: {&HDRMainWindow::member, QT_TR_NOOP("text key"), "icon", ...}.
        QRegularExpression(QStringLiteral(R"re(\{&HDRMainWindow::\w+,\s*(?:QT_TR_NOOP\()?"[^"]*"\)?,\s*"([^"]+)")re")),
        // Buttons made through a helper that takes the icon name first.
        QRegularExpression(QStringLiteral(R"re(\b(?:makeButton|button)\("([^"]+)")re")),
        // Buttons made through a helper that takes the parent first and the icon name second.
        QRegularExpression(QStringLiteral(R"re(\bMakeButton\(\s*[\w>-]+,\s*"([^"]+)")re")),
        // Mode icons chosen by state inside the call.
        QRegularExpression(QStringLiteral(R"re(fromTheme\([^;]*?\?\s*QStringLiteral\("([^"%]+)"\)\s*:\s*QStringLiteral\("([^"%]+)"\))re")),
    };
    return CapturesInSources({QStringLiteral("gui"), QStringLiteral("ui"), QStringLiteral("app")}, {QStringLiteral("*.cpp")},
                             {patterns[0], patterns[1], patterns[2], patterns[3], patterns[4]});
}

}  // namespace

TEST(IconCensus, EveryThemeIconNameUsedInTheCodeHasAPicture)
{
    GUI::InstallIconTheme();
    const QSet<QString> names = IconNamesInSources();
    // The scan itself works: names of the kit, the view's controls and the command table are among them.
    for (const char* known : {"help", "ZoomFit2Screen", "PreviewMode_off", "newProject", "ProgressContinue", "HDRMode2",
                              "HDRFusionSum3", "DeGhostGradient08", "PluginSendTo", "PluginCancel"})
        ASSERT_TRUE(names.contains(QLatin1String(known))) << known;
    for (const QString& name : names) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/silk/16x16/") + name + QStringLiteral(".png")))
            << name.toStdString();
        EXPECT_FALSE(QIcon::fromTheme(name).isNull()) << name.toStdString();
    }
}

TEST(IconCensus, EveryCursorAndPictureTheCodeNamesIsDrawnAtItsSize)
{
    // Paths in the sources and style sheets; the benchmark's rating names its stars in rich text.
    QSet<QString> paths = CapturesInSources(
        {QStringLiteral("gui"), QStringLiteral("ui"), QStringLiteral("app"), QStringLiteral("resources/styles")},
        {QStringLiteral("*.cpp"), QStringLiteral("*.css")},
        {QRegularExpression(QStringLiteral(R"re((:/(?:cursor|images)/[\w]+\.png))re"))});
    QStringList stars;
    for (const float points : {0.0f, 1000.0f, 1300.0f, 1700.0f, 1e9f}) {
        HDRBenchmarkWindow::StarText(points, &stars);
        for (const QString& star : stars) paths.insert(QStringLiteral(":/images/") + star + QStringLiteral(".png"));
    }
    for (const char* known : {":/cursor/Cursor_Paint.png", ":/images/Tacho.png", ":/images/Filmstreifen.png",
                              ":/images/checkbox_checked.png", ":/images/Star025.png", ":/images/Star100.png"})
        ASSERT_TRUE(paths.contains(QLatin1String(known))) << known;

    // The size each picture is drawn at, by the start of its name.
    static const struct {
        const char* prefix;
        QSize size;
    } kSizes[] = {
        {":/cursor/", {32, 32}},          {":/images/Benchmark1", {3840, 768}}, {":/images/Tacho", {63, 63}},
        {":/images/Star", {16, 16}},      {":/images/Filmstreifen", {48, 24}},  {":/images/checkbox_", {15, 15}},
        {":/images/combobox_", {11, 7}},
    };
    for (const QString& path : paths) {
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_TRUE(HasDrawing(image)) << path.toStdString();
        const auto* row = std::find_if(std::begin(kSizes), std::end(kSizes),
                                       [&](const auto& r) { return path.startsWith(QLatin1String(r.prefix)); });
        ASSERT_NE(row, std::end(kSizes)) << "no size known for " << path.toStdString();
        EXPECT_EQ(image.size(), row->size) << path.toStdString();
    }
}

// A light-grey line on the bright design (or a black one on the dark) makes well under one pixel of full
// contrast; the faintest icons that still read, one thin coloured line or a few sparse dots, make three to
// five.
TEST(IconCensus, EveryThemeIconStandsOutOnBothDesigns)
{
    constexpr double kLeast = 3.0;
    const QDir folder(QStringLiteral(":/icons/silk/16x16"));
    const QStringList names = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const QImage icon(folder.filePath(name));
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        for (const QColor& background : kDesignBackgrounds)
            EXPECT_GE(Contrast(icon, background), kLeast) << name.toStdString() << " on " << background.name().toStdString();
    }
}

TEST(IconCensus, ContactSheetOfEveryThemeIconOnBothDesigns)
{
    const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "QUORREL_SCREENSHOT_DIR not set";
    GUI::InstallIconTheme();
    QStringList names = QDir(QStringLiteral(":/icons/silk/16x16")).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    // Each cell holds the icon at 16, 32 and 50 pixels side by side; the left half of the sheet is the dark
    // design's background, the right half the bright design's.
    constexpr int kCellW = 16 + 32 + 50 + 16, kCellH = 56, kColumns = 12;
    const int rows = int((names.size() + kColumns - 1) / kColumns);
    QImage sheet(2 * kColumns * kCellW, rows * kCellH, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int design = 0; design < 2; ++design) {
        painter.fillRect(design * kColumns * kCellW, 0, kColumns * kCellW, sheet.height(), kDesignBackgrounds[design]);
        for (int i = 0; i < names.size(); ++i) {
            const QImage icon(QStringLiteral(":/icons/silk/16x16/") + names[i]);
            int x = design * kColumns * kCellW + (i % kColumns) * kCellW + 4;
            const int y = (i / kColumns) * kCellH + 3;
            for (const int side : {16, 32, 50}) {
                painter.drawImage(QRect(x, y + (50 - side) / 2, side, side), icon.scaled(side, side, Qt::KeepAspectRatio,
                                                                                         Qt::SmoothTransformation));
                x += side + 4;
            }
        }
    }
    painter.end();
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.save(QDir(folder).filePath(QStringLiteral("icon_contact_sheet.png"))));
}
