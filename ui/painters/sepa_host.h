/*
 * Adapts the main window to the interface through which the painter model asks for images, dialogs
 * and stored settings. Each override checks the window pointer and then passes its arguments on,
 * so a host built on a null window still answers. The answers are then fixed: a null buffer of
 * size 0 x 0, false, an empty string, -8 from the calls that load or save image files and -2 from
 * those that fill a mask. No state is kept here besides the pointer.
 */
#pragma once
// The main window as the painter model's host: its current and series image, the stored section states,
// and its image dialogs, grey loader, mask writer and gradient pictures. Plain forwarding, kept in this
// header.
#include <QApplication>

#include "model/painter/painter_host.h"
#include "ui/mainwindow/mainwindow.h"

class CSePa_MainWindowHost : public IPainterHost {
public:
    // Keeps the bare pointer without taking ownership, so the window has to outlive the host; a
    // window deleted earlier would not show up as null in the checks below.
    explicit CSePa_MainWindowHost(HDRMainWindow* window) : m_pWindow(window) {}

    uint16_t* currentImageBuffer(int* width, int* height) override
    {
        *width = *height = 0;
        return m_pWindow != nullptr ? m_pWindow->currentImageBuffer(*width, *height) : nullptr;
    }
    uint16_t* seriesImageBuffer(int* width, int* height) override
    {
        *width = *height = 0;
        return m_pWindow != nullptr ? m_pWindow->seriesImageBuffer(*width, *height) : nullptr;
    }
    bool readCollapsibleState(const QString& name) override
    {
        return m_pWindow != nullptr && m_pWindow->readCollapsibleState(name);
    }
    void saveCollapsibleState(const QString& name, bool open) override
    {
        if (m_pWindow != nullptr) m_pWindow->saveCollapsibleState(name, open);
    }
    QString getLastDialogValue(const QString& key) override
    {
        return m_pWindow != nullptr ? m_pWindow->getLastDialogValue(key) : QString();
    }
    void setLastDialogValue(const QString& path, const QString& key, bool folderOnly) override
    {
        if (m_pWindow != nullptr) m_pWindow->setLastDialogValue(path, key, folderOnly);
    }
    QString getOpenImageFileNameInFolder(const QString& folder, bool useDialogMemory) override
    {
        return m_pWindow != nullptr ? m_pWindow->getOpenImageFileNameInFolder(folder, useDialogMemory) : QString();
    }
    int loadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer) override
    {
        // -8 stands in for the window's own result code, so a caller that tests the code sees a
        // failure and not an empty buffer reported as loaded.
        return m_pWindow != nullptr ? m_pWindow->loadImageToGreyBuffer(path, width, height, buffer) : -8;
    }
    int loadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* fileWidth, int* fileHeight,
                          bool progress) override
    {
        return m_pWindow != nullptr ? m_pWindow->loadImageToBuffer(path, width, height, buffer, fileWidth, fileHeight, progress)
                                    : -8;
    }
    int saveComposingImage(const QString& path, const uint16_t* pixels, int width, int height) override
    {
        return m_pWindow != nullptr ? m_pWindow->saveComposingImage(path, pixels, width, height) : -8;
    }
    void saveMask(int width, int height, const uint16_t* mask) override
    {
        if (m_pWindow != nullptr) m_pWindow->saveMask(width, height, mask);
    }
    void addGradientToMask(int index, unsigned short* mask, int width, int height, int mode) override
    {
        if (m_pWindow != nullptr) m_pWindow->addGradientToMask(index, mask, width, height, mode);
    }
    // The questions come up over the selective painter, the window that is active while they are asked.
    int createAISkyMask(int width, int height, unsigned short* mask) override
    {
        // The active window is looked up at the time of the call and not stored. Qt returns null
        // for it when no window of the application has the focus.
        return m_pWindow != nullptr ? m_pWindow->createAISkyMask(QApplication::activeWindow(), width, height, mask) : -2;
    }
    int createAIDepthMask(int width, int height, unsigned short* mask) override
    {
        return m_pWindow != nullptr ? m_pWindow->createAIDepthMap(QApplication::activeWindow(), width, height, mask) : -2;
    }
    int copyFocusDepthMap(int width, int height, unsigned short* mask) override
    {
        return m_pWindow != nullptr ? m_pWindow->copyFocusDepthMap(width, height, mask) : -2;
    }

private:
    HDRMainWindow* m_pWindow = nullptr;
};
