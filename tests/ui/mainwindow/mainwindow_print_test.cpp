// Printing the result (into a PDF file, read back with poppler's tools): orientation, the centred 90 %
// placement, the full-size print from preview mode, the cancelled dialog and the missing picture; and
// the clipboard copy of the picture on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "gui/kit/buttons.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/preview/imagepreview.h"

using namespace model_test;

namespace {

// The first lines of a program's standard output; empty when it did not run.
QString RunTool(const QString& program, const QStringList& arguments)
{
    // A program that can't start, runs longer than 30 seconds or exits with a non-zero code gives
    // an empty string. The parsers below then match nothing and return an invalid size, so a
    // missing tool shows up in the comparisons.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class MainWindowPrint : public series_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        pdf = out.path() + QStringLiteral("/print.pdf");
        // The runner stands in for the print dialog: it sends the printer to the PDF file and
        // returns accept as the user's answer. It captures this, so it must not stay installed
        // longer than the fixture lives.
        HDRMainWindow::SetPrintDialogRunner([this](QPrinter& printer) {
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // Taken while the dialog would be open, so the test sees the orientation the window
            // chose beforehand. The page rectangle is read after the switch to PDF output and in
            // points, the unit DarkArea measures in.
            orientation = printer.pageLayout().orientation();
            printable = printer.pageRect(QPrinter::Point);
            return accept;
        });
    }
    void TearDown() override
    {
        HDRMainWindow::SetPrintDialogRunner(nullptr);
        // The stack is a member of this fixture and is destroyed before the members of the base
        // class, so the window has to let go of it first.
        window->setCurrentPostProcessing(nullptr);
        WindowTest::TearDown();
    }
    // A dark grey w x h series whose preview is pw x ph, rendered once through an empty stack.
    void GiveRendered(int w, int h, int pw, int ph)
    {
        auto* e = new CExposure;
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iPreviewWidth = pw;
        e->m_iPreviewHeight = ph;
        // The four sizes must be set before this call, which takes no arguments; the fills below
        // rely on buffers of those sizes. A failing ASSERT leaves just this helper, which is why
        // the tests check HasFatalFailure after calling it.
        ASSERT_TRUE(e->Allocate());
        // Three 16-bit channels a pixel, but one weight a pixel: 120 x 80 takes 28800 picture
        // values and 9600 weights. The grey is dark so that the printed picture falls below
        // DarkArea's threshold of 128 on white paper.
        std::fill(e->m_pImage, e->m_pImage + size_t(w) * h * 3, uint16_t(10000));
        std::fill(e->m_pPreview, e->m_pPreview + size_t(pw) * ph * 3, uint16_t(10000));
        std::fill(e->m_pWeightMap, e->m_pWeightMap + size_t(w) * h, uint16_t(30000));
        std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + size_t(pw) * ph, uint16_t(30000));
        e->m_strFilePath = QStringLiteral("/photos/print.tif");
        e->m_strFileName = QStringLiteral("print.tif");
        e->m_bMaster = true;
        auto* series = new CExposureSeries;
        series->m_iWidth = w;
        series->m_iHeight = h;
        series->m_iPreviewWidth = pw;
        series->m_iPreviewHeight = ph;
        series->m_Exposures = {e};
        series->m_pMaster = e;
        series->CalculateHDR(true, false);
        window->setExposureSeries(series);
        window->setCurrentPostProcessing(&stack);
        window->refreshClicked();
        ASSERT_FALSE(window->imagePreview()->previewPixmap().isNull());
    }
    // The page size in points from pdfinfo.
    QSizeF PageSize() const
    {
        static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
        const QRegularExpressionMatch m = size.match(RunTool(QStringLiteral("pdfinfo"), {pdf}));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }
    // The page at 72 dots per inch (one pixel a point) and the rectangle of its dark pixels.
    QRect DarkArea() const
    {
        const QString base = out.path() + QStringLiteral("/page");
        // With -singlefile pdftoppm adds no page number to the name, just the .png suffix, so the
        // result can be opened under a known name.
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base});
        const QImage page(base + QStringLiteral(".png"));
        QRect area;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) area |= QRect(x, y, 1, 1);
        return area;
    }
    // Width and height of the first image the PDF holds, from pdfimages.
    QSize EmbeddedImageSize() const
    {
        // The columns of pdfimages -list start with page, number, type, width and height. The
        // multiline option lets ^ match at the start of a row below the table's header; the word
        // image skips rows of other types such as smask.
        static const QRegularExpression row(QStringLiteral("^\\s*1\\s+0\\s+image\\s+(\\d+)\\s+(\\d+)"),
                                            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = row.match(RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    }

    RecordingRunner runner;  // leaves the picture as the series has it
    CPostProcessing stack;
    QTemporaryDir out;
    QString pdf;
    bool accept = true;
    int dialogs = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QRectF printable;
};

}  // namespace

TEST_F(MainWindowPrint, PictureFillsNinetyPercentOfThePageCentredInItsOrientation)
{
    struct Case {
        int w, h;
        QPageLayout::Orientation orientation;
    };
    // The square is the tie between the two orientations and has to stay portrait.
    const Case cases[] = {{60, 90, QPageLayout::Portrait}, {90, 60, QPageLayout::Landscape}, {64, 64, QPageLayout::Portrait}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        GiveRendered(c.w, c.h, c.w, c.h);
        ASSERT_FALSE(HasFatalFailure());
        // Without this the file of the previous case would satisfy the existence check.
        QFile::remove(pdf);
        window->printResultImage();
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_EQ(orientation, c.orientation);
        const QSizeF page = PageSize();
        EXPECT_EQ(page.width() > page.height(), c.orientation == QPageLayout::Landscape) << page.width();

        // 90 % of the largest picture of the right aspect inside the printable area, centred there (within
        // a point for the page's rounding).
        const QSizeF fitted = QSizeF(c.w, c.h).scaled(printable.size(), Qt::KeepAspectRatio);
        const QRect dark = DarkArea();
        // For example, a printable area of 540 x 780 points fits 60 x 90 as 520 x 780, so the dark
        // area should be about 468 x 702.
        EXPECT_NEAR(dark.width(), fitted.width() * 0.9, 2.0);
        EXPECT_NEAR(dark.height(), fitted.height() * 0.9, 2.0);
        // Equal margins on both sides mean centred. QRect::right() is the last pixel inside,
        // QRectF::right() the edge itself, hence the + 1.
        EXPECT_NEAR(dark.left() - printable.left(), printable.right() - (dark.right() + 1), 2.0);
        EXPECT_NEAR(dark.top() - printable.top(), printable.bottom() - (dark.bottom() + 1), 2.0);
    }
}

TEST_F(MainWindowPrint, PreviewModePrintsTheFullSizeResultAndComesBack)
{
    // Full size and preview size differ, so the size of a picture tells which of the two was
    // rendered.
    GiveRendered(120, 80, 60, 40);
    ASSERT_FALSE(HasFatalFailure());
    HDRImagePreview* preview = window->imagePreview();
    ASSERT_TRUE(preview->previewModeButton()->isChecked());
    preview->setZoom(37);
    // Cancelled has to come first: nothing removes the PDF between the rounds, so a file from the
    // accepted one would break the check that cancelling writes none.
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "cancelled");
        accept = accepted;
        window->printResultImage();
        EXPECT_EQ(QFileInfo::exists(pdf), accepted);
        EXPECT_TRUE(PreviewMode());
        EXPECT_TRUE(preview->previewModeButton()->isChecked());
        EXPECT_EQ(preview->previewPixmap().size(), QSize(60, 40)) << "rendered at preview size again";
        EXPECT_EQ(preview->zoom(), 37);
    }
    EXPECT_EQ(EmbeddedImageSize(), QSize(120, 80));
}

TEST_F(MainWindowPrint, NothingToPrintShowsTheMemoryWarningAfterTheDialog)
{
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Ok"});
    window->printResultImage();
    // No series was given, yet the dialog still opens once and is accepted; the warning follows
    // and no file is written.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(log->texts, QStringList({"Nicht genug Arbeitsspeicher vorhanden."}));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(MainWindowPrint, ClipboardGetsThePictureOnScreenAtPreviewSize)
{
    GiveRendered(120, 80, 60, 40);
    ASSERT_FALSE(HasFatalFailure());
    window->clipboardResultImage();
    const QImage copied = QApplication::clipboard()->image();
    // Fatal on a wrong size, because the pixel read below, the centre of 60 x 40, has to lie
    // inside the picture.
    ASSERT_EQ(copied.size(), QSize(60, 40));
    EXPECT_EQ(qGray(copied.pixel(30, 20)), qGray(window->imagePreview()->previewPixmap().toImage().pixel(30, 20)));
}
