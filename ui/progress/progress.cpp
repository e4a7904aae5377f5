#include "ui/progress/progress.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRecursiveMutex>
#include <algorithm>
#include <atomic>
#include <cstdio>

#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/video.h"
#include "gui/base/clock.h"
#include "gui/kit/style.h"
#include "ui/progress/progress_window.h"

namespace progress_service {

// The active progress and the repaint stamp. Posting runs on any thread (the load threads post side by
// side) while the GUI thread creates and ends progresses, so both are read and written under this lock;
// recursive, because a directly connected receiver may post again.
QRecursiveMutex activeLock;
HDRProgressThread* g_ProgressThread = nullptr;
double lastRepaint = 0.0;  // Helper::ClockMs of the last repaint request

std::atomic<int> displaySetting{-1};
std::atomic<int> liveObjects{0};  // progress objects alive, inert ones included

void RegisterMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SMessage>("SMessage");
        qRegisterMetaType<f32>("f32");
        return true;
    }();
    (void)registered;
}

}  // namespace progress_service

using progress_service::activeLock;
using progress_service::g_ProgressThread;

HDRProgressThread::HDRProgressThread(int expectedStages, int showDelay) : QThread(nullptr)
{
    ++progress_service::liveObjects;
    if (!displayOn()) return;  // inert
    installEngineHook();
    const QString title = tr("Fortschritt");
    {
        QMutexLocker lock(&activeLock);
        if (g_ProgressThread != nullptr) return;  // nested: inert
        g_ProgressThread = this;
    }
    m_iExpectedStages = expectedStages;
    m_bStageLock = false;
    m_bFinished = false;
    m_bHold = false;
    m_iShowDelay = showDelay;
    switch (displaySetting()) {
    case ePROGRESS_HALF_SECOND: m_iShowDelay = 500; break;
    case ePROGRESS_ONE_SECOND: m_iShowDelay = 1000; break;
    default: break;
    }

    m_pWindow = new HDRProgressWindow();
    m_pWindow->setBaseTitle(title);
    m_pWindow->setWindowTitle(title);
    m_pWindow->setStyleSheet(
        GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));

    connect(this, &HDRProgressThread::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(m_pWindow->continueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);
    progress_service::RegisterMetaTypes();

    if (m_iShowDelay == 0) {
        emit showWindow();
        emit repaintWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    --progress_service::liveObjects;
    // Whatever the display setting says now: an object that became active is ended and released, so
    // that switching the display off while an action runs leaves no dangling active progress.
    bool isActive = false;
    {
        QMutexLocker lock(&activeLock);
        isActive = g_ProgressThread == this;
    }
    if (!isActive) return;
    finish(this);
    {
        QMutexLocker lock(&activeLock);
        g_ProgressThread = nullptr;
    }
    const double stamp = Helper::ClockMs();
    delete m_pWindow;
    m_pWindow = nullptr;
    if (MP_UI_GetVerbose() != 0) std::printf("ProgressBar->hide(): %f ms\n", Helper::ClockMs() - stamp);
}

bool HDRProgressThread::displayOn() { return displaySetting() != ePROGRESS_NEVER; }

void HDRProgressThread::setDisplaySetting(int index) { progress_service::displaySetting.store(index); }

int HDRProgressThread::displaySetting() { return progress_service::displaySetting.load(); }

QStringList HDRProgressThread::displaySettingTexts()
{
    return {QCoreApplication::translate("HDROptionsWindow", "ProgressBar Nie"),
            QCoreApplication::translate("HDROptionsWindow", "ProgressBar nach 1/2 Sekunden"),
            QCoreApplication::translate("HDROptionsWindow", "ProgressBar nach 1 Sekunden"),
            QCoreApplication::translate("HDROptionsWindow", "ProgressBar Immer")};
}

HDRProgressThread* HDRProgressThread::active()
{
    QMutexLocker lock(&activeLock);
    return g_ProgressThread;
}

bool HDRProgressThread::calculationRunning() { return progress_service::liveObjects.load() > 0 || active() != nullptr; }

void HDRProgressThread::installEngineHook()
{
    if (MP_GetProgressHook() == nullptr) MP_SetProgressHook(&HDRProgressThread::engineProgress);
    // Model and loading code report through the base layer's receiver.
    static const SProgressReceiver receiver{&HDRProgressThread::registerStage, &HDRProgressThread::setTitle,
                                            &HDRProgressThread::postMessage, &HDRProgressThread::postText,
                                            &HDRProgressThread::postProgress};
    SetProgressReceiver(&receiver);
}

float HDRProgressThread::stageWeight(int code)
{
    switch (code) {
    case 3:
    case 12:
    case 32: return 0.5f;
    case 33: return 1.5f;
    case 34: return 4.0f;
    case 35:
    case 36: return 0.25f;
    case 39:
    case 41: return 0.1f;
    case 42: return 0.001f;
    case 43: return 0.01f;
    case 46: return 2.0f;
    default: return 1.0f;
    }
}

HDRProgressThread::SStage* HDRProgressThread::findStage(int code)
{
    for (SStage& stage : m_Stages)
        if (stage.code == code) return &stage;
    return nullptr;
}

void HDRProgressThread::addStage(int code)
{
    if (findStage(code) == nullptr) m_Stages.push_back({code, 0.0f});
}

float HDRProgressThread::overallFraction() const
{
    float weights = 0.0f;
    float total = 0.0f;
    for (const SStage& stage : m_Stages) {
        const float w = stageWeight(stage.code);
        weights += w;
        total += w * stage.fraction;
    }
    const int missing = m_iExpectedStages - int(m_Stages.size());
    if (missing > 0) weights += float(missing);  // announced, not yet registered: weight 1, fraction 0
    return std::clamp(total / std::max(0.001f, weights), 0.0f, 1.0f);
}

void HDRProgressThread::registerStage(int code, bool lock)
{
    if (!displayOn()) return;
    QMutexLocker guard(&activeLock);
    HDRProgressThread* p = g_ProgressThread;
    if (p == nullptr || p->m_bStageLock) return;
    p->addStage(code);
    p->m_bStageLock = lock;
}

void HDRProgressThread::setTitle(const QString& text)
{
    if (!displayOn()) return;
    QMutexLocker guard(&activeLock);
    HDRProgressThread* p = g_ProgressThread;
    if (p == nullptr) return;
    emit p->updateWindowTitle(text);
    emit p->repaintWindow();
}

void HDRProgressThread::postMessage(int code, const QString& text, int value, float progress)
{
    if (!displayOn()) return;
    // While video frames are processed only the video stages 39..43 post (a negative code never does).
    if (MP_UI_GetVideoProcessing() != 0 && unsigned(code) - 39u > 4u) return;
    SMessage message;
    message.code = code;
    message.text = text;
    message.value = value;
    message.progress = progress;
    deliverMessage(message);
}

void HDRProgressThread::postText(int code, const QString& text, int value) { postMessage(code, text, value, -1.0f); }

void HDRProgressThread::postProgress(int code, float progress) { postMessage(code, QString(), 0, progress); }

void HDRProgressThread::engineProgress(int code, float progress)
{
    MP_UI_SetProgress(progress);
    if (code >= 0) postProgress(code, progress);
}

void HDRProgressThread::deliverMessage(const SMessage& message)
{
    {
        QMutexLocker guard(&activeLock);
        HDRProgressThread* p = g_ProgressThread;
        if (p == nullptr) return;
        SStage* stage = p->findStage(message.code);
        // Code 0 carries notices and errors that belong to no stage (the error prompt's own line, the
        // image model's memory and file-count notices): shown without touching any stage. Other codes
        // count only when the action registered them.
        if (stage == nullptr && message.code != 0) return;
        if (stage != nullptr && message.progress >= 0.0f && message.progress >= stage->fraction)
            stage->fraction = message.progress;  // a stage never goes back
        emit p->sendMessage(message, p->overallFraction());
        const double now = Helper::ClockMs();
        if (now - progress_service::lastRepaint >= double(MP_UI_GetProgressBarUpdateDelayTime())) {
            emit p->repaintWindow();
            progress_service::lastRepaint = now;
        }
    }
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HDRProgressThread::finishActive()
{
    if (!displayOn()) return;
    if (HDRProgressThread* p = active()) finish(p);
}

void HDRProgressThread::finish(HDRProgressThread* progress)
{
    if (active() == nullptr) return;
    // Messages posted from other threads may still wait in the window's queue; their severity counts.
    if (progress->m_pWindow != nullptr) QCoreApplication::sendPostedEvents(progress->m_pWindow, QEvent::MetaCall);
    bool hold = false;
    {
        QMutexLocker lock(&progress->m_Mutex);
        const bool again = progress->m_bFinished;  // finishActive, then the destructor: hold only once
        progress->m_bFinished = true;
        if (!again && progress->m_pWindow != nullptr) {
            if (progress->m_pWindow->largestSeverity() >= 2) {
                progress->m_bHold = true;
                hold = true;
            }
        }
        progress->m_Wait.wakeAll();
    }
    if (hold) {
        progress->m_pWindow->showErrorPrompt();
        // Wait for Continue: every event, user input included, so that the click arrives.
        while (progress->isRunning()) {
            {
                QMutexLocker lock(&progress->m_Mutex);
                progress->m_Wait.wait(&progress->m_Mutex, 50);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    progress->wait();
}

void HDRProgressThread::hideWindow(bool hide)
{
    if (m_pWindow != nullptr && m_pWindow->isVisible() == hide) m_pWindow->setVisible(!hide);
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_Mutex);
    m_bHold = false;
    m_Wait.wakeAll();
}

void HDRProgressThread::run()
{
    if (!displayOn() || active() == nullptr) return;
    QMutexLocker lock(&m_Mutex);
    if (m_bFinished && !m_bHold) return;
    // Short actions end before the delay and never show the window.
    if (!m_bFinished) m_Wait.wait(&m_Mutex, QDeadlineTimer(std::max(0, m_iShowDelay)));
    if (m_bFinished && !m_bHold) return;
    if (m_pWindow != nullptr) emit showWindow();
    while (!m_bFinished) m_Wait.wait(&m_Mutex, 250);
    while (m_bHold) m_Wait.wait(&m_Mutex, 250);
}
