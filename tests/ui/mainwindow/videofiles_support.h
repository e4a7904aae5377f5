#pragma once
// Test support of video loading, saving and drops: tiny generated clips, and a row of answers for the
// coming modal dialogs in which a file dialog is answered with a path and a message box by a button text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "tests/modal_support.h"
#include "tests/ui/video/job/clips.h"

namespace videofiles_test {

// A test-pattern clip of 64 x 36 pixels at 5 frames per second, one second long (five frames), at path;
// the container follows the ending.
inline QString MakeClip(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    video_test::RunTool("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x36:rate=5:duration=1",
                                   "-c:v", "libx264", "-pix_fmt", "yuv420p", path});
    return path;
}

// What the answered dialogs were: a message box's text, a file dialog's title.
struct SSeen {
    QStringList texts;
    QStringList unanswered;
    // Name filters and the proposed file of the last file dialog.
    QStringList filters;
    QString proposed;
};

// Answers the coming modal dialogs in order. A file dialog takes the answer as the chosen path (an empty
// answer cancels it); a message box clicks the button with the answer as its text, shortcut marks left out
// (closes it without one).
inline void Answer(std::shared_ptr<SSeen> seen, QStringList answers)
{
    seen->unanswered = answers;
    if (answers.isEmpty()) return;
    test_support::WhenModal([seen, answers](QWidget* modal) mutable {
        const QString answer = answers.takeFirst();
        Answer(seen, answers);
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen->texts << dialog->windowTitle();
            seen->filters = dialog->nameFilters();
            seen->proposed = dialog->selectedFiles().value(0);
            if (answer.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(answer);
                static_cast<QDialog*>(dialog)->accept();
            }
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen->texts << (box != nullptr ? box->text() : QString::fromLatin1(modal->metaObject()->className()));
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (QString(button->text()).remove(QLatin1Char('&')) == answer) {
                button->click();
                return;
            }
        }
        modal->close();
    });
}

}  // namespace videofiles_test
