// Pixmaps made on the GUI thread for whichever thread asks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/temp_home.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"

namespace {

QImage Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Processes events until done() or about five seconds.
template <typename Done>
bool ServeUntil(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

}  // namespace

TEST(ThreadSafePixmap, GuiThreadRequestIsFilledWithoutEvents)
{
    test_support::TempHome home;
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    const QImage red = Filled(30, 20, qRgb(200, 10, 10));
    CThreadSafePixmap request(red);
    ASSERT_FALSE(request.m_Pixmap.isNull());
    EXPECT_EQ(request.m_Pixmap.size(), QSize(30, 20));
    EXPECT_EQ(request.m_Pixmap.toImage().pixel(3, 3), qRgb(200, 10, 10));

    const QImage blue = Filled(8, 9, qRgb(0, 0, 250));
    request.Update(blue);
    EXPECT_EQ(request.m_Pixmap.size(), QSize(8, 9));
    EXPECT_EQ(request.m_Pixmap.toImage().pixel(0, 0), qRgb(0, 0, 250));

    const QImage none;
    request.Update(none);
    EXPECT_TRUE(request.m_Pixmap.isNull());
}

TEST(ThreadSafePixmap, FourWorkersAtOnceEachGetTheirOwnPixmap)
{
    test_support::TempHome home;
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    constexpr int kWorkers = 4;
    std::vector<QSize> sizes(kWorkers);
    std::vector<QRgb> colours(kWorkers, 0);
    // One byte per worker: a vector<bool> packs the flags into one word, and the workers' writes to
    // their own flags would race on it.
    std::vector<char> nulls(kWorkers, 1);
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i) {
        workers.emplace_back([&, i] {
            // Odd workers ask with a null image.
            const QImage image = i == 3 ? QImage() : Filled(10 + i, 20 + i, qRgb(40 * i, 255 - 40 * i, 7));
            CThreadSafePixmap request(image);
            nulls[size_t(i)] = request.m_Pixmap.isNull();
            if (!request.m_Pixmap.isNull()) {
                sizes[size_t(i)] = request.m_Pixmap.size();
                colours[size_t(i)] = request.m_Pixmap.toImage().pixel(1, 1);
            }
            ++finished;
        });
    }
    EXPECT_TRUE(ServeUntil([&] { return finished.load() == kWorkers; }));
    for (std::thread& t : workers) t.join();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(nulls[size_t(i)]) << i;
        EXPECT_EQ(sizes[size_t(i)], QSize(10 + i, 20 + i)) << i;
        EXPECT_EQ(colours[size_t(i)], qRgb(40 * i, 255 - 40 * i, 7)) << i;
    }
    EXPECT_TRUE(nulls[3]) << "a null image gives a null pixmap";
}

TEST(ThreadSafePixmap, WorkerWaitingWhileTheWindowGoesGetsANullPixmap)
{
    test_support::TempHome home;
    auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    std::atomic<bool> returned{false};
    bool isNull = false;
    std::thread worker([&] {
        const QImage image = Filled(16, 16, qRgb(1, 2, 3));
        CThreadSafePixmap request(image);  // the GUI thread serves no events meanwhile
        isNull = request.m_Pixmap.isNull();
        returned = true;
    });
    QTest::qSleep(100);
    EXPECT_FALSE(returned.load()) << "the worker waits for the GUI thread";
    window.reset();  // the program shuts down without serving the request
    QElapsedTimer timer;
    timer.start();
    while (!returned.load() && timer.elapsed() < 5000) QThread::msleep(5);
    ASSERT_TRUE(returned.load()) << "the worker must not hang the exit";
    worker.join();
    EXPECT_TRUE(isNull);
    QCoreApplication::processEvents();  // the queued signal of a window that is gone is dropped
}
