/*
 * Puts two gates around Qt's event delivery: notify wraps it in a try block, and the filter
 * installed on the application itself asks swallowWhileEngineBusy whether an event may go on. An
 * exception that leaves a handler ends in reportException, which saves the project, shows the text
 * from exceptionReport and stops the loop. The constructor opens the single-instance channel and
 * keeps its verdict in m_bRunning, on which sendMessage and channelProblem rest.
 */
#include "app/application.h"

#include <QEvent>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaMethod>

#include <cxxabi.h>
#include <cstdlib>
#include <iostream>
#include <new>
#include <typeinfo>

#include "app/instance_channel.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "gui/base/program.h"
#include "gui/base/recovery.h"

namespace application {

// The readable name of a run-time type (the compiler's mangled name when it cannot be demangled).
QByteArray typeName(const std::type_info& type)
{
    int status = 0;
    // With no buffer passed in, __cxa_demangle returns one from malloc, hence free and not delete.
    // The byte array has copied the text by then, and free accepts the null pointer of a failed
    // call.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QByteArray name(status == 0 && readable != nullptr ? readable : type.name());
    std::free(readable);
    return name;
}

bool engineBusy()
{
    // A thumbnail state of 0 or below counts as idle, and so does a slider animation value other
    // than 1.
    return MP_UI_GetDeGhostOptimizing() != 0 || MP_UI_GetSliderAnimation() == 1 || MP_UI_GetThumbnailState() > 0;
}

}  // namespace application

bool swallowWhileEngineBusy(const QEvent* event)
{
    if (!application::engineBusy()) return false;
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::HoverLeave:
        return false;
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        MP_UI_SetEscapePressed(1);
        return true;
    // Types without a case end here, mouse events and key releases among them; an event type that
    // must get through during engine work needs a case above.
    default:
        return true;
    }
}

HDRApplication::HDRApplication(int& argc, char** argv, const QString& key) : QApplication(argc, argv)
{
    installEventFilter(this);
    m_pChannel = new CSingleInstanceChannel(key, QString(), this);
    m_bRunning = m_pChannel->IsRunning();
    // Neither joined nor owned is the third outcome beside "another runs" and "this one owns it";
    // it is printed and start-up goes on.
    if (!m_bRunning && !m_pChannel->IsOwner()) {
        std::cerr << "Unable to create single instance. (" << m_pChannel->Problem().toStdString() << ")" << std::endl;
    }
    m_strOperatingSystem = tr("Betriebssystem") + QStringLiteral(": ") + Program::OperatingSystemText();
}

HDRApplication::~HDRApplication()
{
    delete m_pChannel;  // gives the channel up before the application goes
    m_pChannel = nullptr;
}

QString HDRApplication::channelProblem() const
{
    if (m_bRunning || m_pChannel == nullptr || m_pChannel->IsOwner()) return QString();
    // An empty string is the answer for "no problem", so a problem without a text gets a word in
    // its place.
    return m_pChannel->Problem().isEmpty() ? QStringLiteral("unknown") : m_pChannel->Problem();
}

bool HDRApplication::sendMessage(const QStringList& arguments)
{
    // The running instance answers from its event loop; in the middle of a long load (a decode of a large
    // picture, the merge and the first render) that takes more than the channel's usual five seconds, and
    // a later start must not give up and open a second window meanwhile.
    constexpr int kHandOverWaitMs = 120000;
    return m_bRunning && m_pChannel->SendMessage(arguments, kHandOverWaitMs);
}

void HDRApplication::connectNotify(const QMetaMethod& signal)
{
    // Qt calls this for connections to other signals too. Without the flag a second receiver would
    // add a second relay, and each hand-over would then be emitted twice.
    if (m_bRelaying || signal != QMetaMethod::fromSignal(&HDRApplication::messageAvailable)) return;
    m_bRelaying = true;
    connect(m_pChannel, &CSingleInstanceChannel::messageAvailable, this, &HDRApplication::messageAvailable);
}

bool HDRApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        m_strFileOpenPath = static_cast<QFileOpenEvent*>(event)->file();
        return true;
    }
    return QApplication::event(event);
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (swallowWhileEngineBusy(event)) return true;
    return QApplication::eventFilter(watched, event);
}

bool HDRApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& error) {
        const QByteArray objectName = receiver != nullptr ? receiver->objectName().toLocal8Bit() : QByteArray();
        // typeid on a dereferenced pointer gives the dynamic class of the object, but throws
        // std::bad_typeid for null, hence the tests.
        const QByteArray receiverClass = receiver != nullptr ? application::typeName(typeid(*receiver)) : QByteArray();
        const QByteArray eventClass = event != nullptr ? application::typeName(typeid(*event)) : QByteArray();
        reportException(true, QString::asprintf("Error %s sending event %s to object %s (%s)", error.what(),
                                                eventClass.constData(), objectName.constData(),
                                                receiverClass.constData()));
    } catch (...) {
        // Exceptions other than bad_alloc land here, those derived from std::exception included;
        // the report then carries no detail.
        reportException(false, QString());
    }
    return false;
}

void HDRApplication::reportException(bool memoryError, const QString& detail)
{
    QMessageBox box;
    // The save comes before exec, which waits for the user, and its result decides whether the
    // report mentions a project file. exit only asks the event loop to leave: it returns here, and
    // notify then returns false for the event.
    const bool saved = Recovery::saveRecoveryProject();
    box.setText(exceptionReport(memoryError, saved, detail, m_strOperatingSystem));
    box.exec();
    QCoreApplication::exit(0);
}

QString HDRApplication::exceptionReport(bool memoryError, bool projectSaved, const QString& detail,
                                        const QString& operatingSystemText)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = tr("Client Version") + QStringLiteral(": ") + Program::ClientVersionText() + QStringLiteral(" (64-Bit)")
                   + lineBreak + operatingSystemText + lineBreak + lineBreak;
    text += (memoryError ? tr("Ein schwerwiegender Speicherfehler ist aufgetreten")
                         : tr("Ein schwerwiegender Fehler ist aufgetreten"))
            + lineBreak + lineBreak;
    if (projectSaved) {
        text += tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                   "Programmstart automatisch geladen.")
                + lineBreak + lineBreak;
    }
    if (memoryError) text += detail;
    return text;
}
