/*
 * Hands progress reports on to the installed receiver through one atomic pointer, shared by the
 * installing and the reporting code; a report without a receiver is dropped.
 */
#include "gui/base/progress_report.h"

#include <atomic>

namespace {
std::atomic<const SProgressReceiver*> receiver{nullptr};
}  // namespace

void SetProgressReceiver(const SProgressReceiver* r) { receiver.store(r); }

namespace ProgressReport {

void registerStage(int code, bool lock)
{
    // Read once into r, so the test and the call use the same receiver even if it is replaced in
    // between.
    if (const SProgressReceiver* r = receiver.load()) r->registerStage(code, lock);
}

void setTitle(const QString& text)
{
    if (const SProgressReceiver* r = receiver.load()) r->setTitle(text);
}

void postMessage(int code, const QString& text, int value, float progress)
{
    if (const SProgressReceiver* r = receiver.load()) r->postMessage(code, text, value, progress);
}

void postText(int code, const QString& text, int value)
{
    if (const SProgressReceiver* r = receiver.load()) r->postText(code, text, value);
}

void postProgress(int code, float progress)
{
    if (const SProgressReceiver* r = receiver.load()) r->postProgress(code, progress);
}

}  // namespace ProgressReport
