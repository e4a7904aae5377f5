#pragma once
// The main window's half of IPresetRunHost: the current and master images, the image writer, preview
// mode and view state, questions, dialog memory, the home page and the variants browser, all through the
// program-wide main window (safe defaults without one). The presets dock adds its entries.
#include "ui/presets/presetrun.h"

class CMainWindowRunHost : public IPresetRunHost {
public:
    explicit CMainWindowRunHost(QWidget* dialogParent) : m_pParent(dialogParent) {}

    QWidget* DialogParent() override { return m_pParent; }
    bool HasImage() const override;
    void ReportNoImage() override;
    const uint16_t* CurrentImage(int& width, int& height) const override;
    const uint16_t* MasterImage(int& width, int& height) const override;
    bool SaveImage(const QString& path, const uint16_t* pixels, int width, int height) override;
    bool PreviewMode() const override;
    void TogglePreviewMode() override;
    void SaveViewState() override;
    void RestoreViewState() override;
    bool SafetyQuestionsOn() const override;
    void CountUsage(const QString& key) override;
    QString LastDialogPath() const override;
    QString ChooseFolder(const QString& caption, const QString& start) override;
    void MasterCamera(QString& model, int& iso) const override;
    QString HomePage() const override;
    void OpenPage(const QUrl& url) override;
    void SetVariantImage(const uint8_t* rgb, int index, int width, int height) override;
    int RunBrowser(int count, const QStringList& names, int reference) override;

private:
    QWidget* m_pParent;
};
