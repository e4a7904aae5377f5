/*
 * Answers the questions of a preset run from public fields and notes the run's actions in others,
 * so that no window is needed. A test fills the entries and sets the switches and prepared
 * answers, passes the host to the run and then reads the record. Applying an entry only notes its
 * index; the image stays the same. Counts and lists are not reset, so a test that needs fresh ones
 * makes a new host.
 */
#pragma once
// A presets dock and main window made of plain lists for the gallery and browser runs: entries with
// titles and shown flags, a flat current image, and a record of what the run did to them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <vector>

#include "ui/presets/presetrun.h"

namespace test_support {

class FakeRunHost : public IPresetRunHost {
public:
    struct Entry {
        QString title;
        bool shown = true;
        bool highlighted = false;
    };

    std::vector<Entry> entries;
    bool hasImage = true;
    bool previewMode = true;
    bool safety = true;
    // Width and height must match the image below, which holds 4 * 3 * 3 = 36 values. Whoever
    // changes one of them has to resize the other, or a reader runs past the end.
    int width = 4, height = 3;
    std::vector<uint16_t> image = std::vector<uint16_t>(size_t(4 * 3 * 3), 0x1234);
    QString chosenFolder;
    QString camera;
    int iso = 0;
    QString homePage = QStringLiteral("https://example.org/");
    // The result that RunBrowser gives: a variant's position from 0 on, -1 for closing without a
    // choice, -2 for a project reset.
    int browserAnswer = -1;

    // What the run did.
    std::vector<int> applied;
    QStringList saved;
    int noImageReports = 0;
    int previewToggles = 0;
    int previewUpdates = 0;
    // Stays -1 until the browser is run, which tells "not opened" from a count of 0.
    int browserCount = -1;
    QStringList browserNames;
    // Starts at -2 because -1 is a value the run itself passes, when no entry was highlighted
    // before.
    int browserReference = -2;
    std::vector<int> variantImages;
    QList<QUrl> opened;

    // The number in the title is the entry's index, also over several calls: after 2 hidden
    // entries the next call starts with "Preset 2".
    void AddEntries(int count, bool shown = true)
    {
        for (int i = 0; i < count; ++i)
            entries.push_back({QStringLiteral("Preset %1").arg(entries.size()), shown, false});
    }
    std::vector<int> Highlighted() const
    {
        std::vector<int> on;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].highlighted) on.push_back(int(i));
        return on;
    }

    int EntryCount() const override { return int(entries.size()); }
    // The index is not checked, here and in the other entry methods; it must lie in 0 to
    // EntryCount() - 1.
    bool EntryShown(int index) const override { return entries[size_t(index)].shown; }
    QString EntryTitle(int index) const override { return entries[size_t(index)].title; }
    bool EntryHighlighted(int index) const override { return entries[size_t(index)].highlighted; }
    void SetEntryHighlighted(int index, bool on) override { entries[size_t(index)].highlighted = on; }
    void ApplyEntry(int index) override { applied.push_back(index); }
    void EnsureSelectedVisible() override {}
    void WaitForPreviews() override {}
    void UpdatePresetPreviews() override { ++previewUpdates; }
    bool DockVisible() const override { return true; }
    QString CheckedFilterKey() const override { return QString(); }
    QWidget* DialogParent() override { return nullptr; }

    bool HasImage() const override { return hasImage; }
    void ReportNoImage() override { ++noImageReports; }
    // The pointer leads into the image vector and holds until that is resized or the host is gone.
    // hasImage is not looked at, so a caller has to ask HasImage() first.
    const uint16_t* CurrentImage(int& w, int& h) const override
    {
        w = width;
        h = height;
        return image.data();
    }
    const uint16_t* MasterImage(int& w, int& h) const override { return CurrentImage(w, h); }
    // The path is noted before the file is opened, so failed attempts are in the list too. Four
    // bytes stand for the picture; the result is true only if all of them were written.
    bool SaveImage(const QString& path, const uint16_t*, int, int) override
    {
        saved.append(path);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("jpeg") == 4;
    }
    bool PreviewMode() const override { return previewMode; }
    // The count shows a switch there and back, after which previewMode alone would look untouched.
    void TogglePreviewMode() override
    {
        previewMode = !previewMode;
        ++previewToggles;
    }
    void SaveViewState() override {}
    void RestoreViewState() override {}
    bool SafetyQuestionsOn() const override { return safety; }
    void CountUsage(const QString&) override {}
    QString LastDialogPath() const override { return QString(); }
    QString ChooseFolder(const QString&, const QString&) override { return chosenFolder; }
    void MasterCamera(QString& model, int& isoValue) const override
    {
        model = camera;
        isoValue = iso;
    }
    QString HomePage() const override { return homePage; }
    void OpenPage(const QUrl& url) override { opened.append(url); }

    // Keeps the variant's index only; the pixels are not read.
    void SetVariantImage(const uint8_t*, int index, int, int) override { variantImages.push_back(index); }
    int RunBrowser(int count, const QStringList& names, int reference) override
    {
        browserCount = count;
        browserNames = names;
        browserReference = reference;
        return browserAnswer;
    }
};

}  // namespace test_support
