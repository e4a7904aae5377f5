/*
 * Sends mouse and key events to a counting widget while a global mode is installed, and checks who
 * gets them. The scripted receiver sees a press or key first: answering false swallows the event
 * and keeps the mode, answering true ends the mode, calls Released and lets the event go on to the
 * widget. Only one mode is current at a time, and it lives in static state shared by the whole
 * program. So each test calls Remove() before its local receivers go out of scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

#include "gui/kit/global_state.h"

namespace {

// A widget that counts the events it is given.
class CCountingWidget : public QWidget {
public:
    int presses = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// A receiver whose answers are scripted: each tested event takes the next answer.
class CScriptedReceiver : public IGlobalStateReceiver {
public:
    explicit CScriptedReceiver(std::vector<bool> answers) : m_Answers(std::move(answers)) {}
    int activated = 0;
    int released = 0;
    std::vector<QEvent::Type> tested;

    void Activated() override { ++activated; }
    void Released() override { ++released; }
    bool TestEvent(QObject*, QEvent* event) override
    {
        tested.push_back(event->type());
        // The first answer is copied into a plain bool before it is erased: front() of a
        // vector<bool> is a proxy that would refer to different contents afterwards. When the
        // script has run out the answer is true, which ends the mode.
        const bool answer = m_Answers.empty() ? true : m_Answers.front();
        if (!m_Answers.empty()) m_Answers.erase(m_Answers.begin());
        return answer;
    }

private:
    std::vector<bool> m_Answers;
};

// sendEvent delivers synchronously and passes application-wide event filters before the widget, so
// the counters can be read straight after the call.
void press(QWidget& widget)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void move(QWidget& widget)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void key(QWidget& widget)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&widget, &event);
}

}  // namespace

TEST(GlobalState, ConsumedClickNeverReachesItsWidgetAndTheModeStays)
{
    CCountingWidget widget;
    // Two false answers for two events, so the mode is still active when it is removed.
    CScriptedReceiver receiver({false, false});
    CGlobalState::Install(&receiver);
    EXPECT_EQ(receiver.activated, 1);
    press(widget);
    key(widget);
    EXPECT_EQ(widget.presses, 0);
    EXPECT_EQ(widget.keys, 0);
    EXPECT_EQ(receiver.released, 0);
    EXPECT_EQ(receiver.tested, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::KeyPress}));
    CGlobalState::Remove();
    EXPECT_EQ(receiver.released, 0) << "removal does not tell the receiver";
    press(widget);
    EXPECT_EQ(widget.presses, 1);
}

TEST(GlobalState, EndingClickReleasesTheReceiverAndReachesItsWidget)
{
    CCountingWidget widget;
    CScriptedReceiver receiver({true});
    CGlobalState::Install(&receiver);
    // The move is sent before the press, so the single scripted answer is still there when the
    // press needs it.
    move(widget);
    EXPECT_TRUE(receiver.tested.empty()) << "mouse moves never reach the receiver";
    press(widget);
    EXPECT_EQ(receiver.released, 1);
    EXPECT_EQ(widget.presses, 1);
    EXPECT_NE(CGlobalState::Current(), nullptr) << "the ended state stays until the next install or removal";
    press(widget);
    // The second press is not tested, so the count stays at 1 and the press goes straight to the
    // widget.
    EXPECT_EQ(receiver.tested.size(), 1u) << "the filter is gone";
    EXPECT_EQ(widget.presses, 2);
    CGlobalState::Remove();
    EXPECT_EQ(CGlobalState::Current(), nullptr);
    CGlobalState::Remove();  // without a state: nothing
}

TEST(GlobalState, InstallingReplacesTheModeWithoutTellingTheFirstReceiver)
{
    CCountingWidget widget;
    CScriptedReceiver first({false});
    CScriptedReceiver second({false});
    CGlobalState::Install(&first);
    CGlobalState::Install(&second);
    press(widget);
    EXPECT_TRUE(first.tested.empty());
    // The replaced receiver gets neither events nor Released. Whoever installed it is not told
    // that its mode is over.
    EXPECT_EQ(first.released, 0);
    EXPECT_EQ(second.tested.size(), 1u);
    EXPECT_EQ(widget.presses, 0);
    CGlobalState::Remove();
}
