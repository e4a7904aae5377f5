#pragma once
// A picking mode for the whole application: while a tool waits for the user to click somewhere (a
// pipette, a position button), every mouse click, key press and drop anywhere in the program is first
// shown to that tool. The tool consumes the event (the mode stays) or declares that it ends the mode (the
// tool is released and the event goes on as usual). At most one mode is active at a time.
#include <QObject>

class QEvent;

class IGlobalStateReceiver {
public:
    virtual ~IGlobalStateReceiver() = default;
    // The mode has started for this receiver.
    virtual void Activated() = 0;
    // The mode has ended through an event the receiver let pass.
    virtual void Released() = 0;
    // False consumes the event (the mode stays); true ends the mode and lets the event go on.
    virtual bool TestEvent(QObject* watched, QEvent* event) = 0;
};

class CGlobalState : public QObject {
    Q_OBJECT
public:
    // Starts a mode for the receiver (not owned), replacing any mode there is without telling its receiver.
    static void Install(IGlobalStateReceiver* receiver);
    // Ends whatever mode exists without telling its receiver.
    static void Remove();
    // The current state (kept, inactive, after its mode ended until the next Install or Remove); null
    // when there is none.
    static CGlobalState* Current();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}

    IGlobalStateReceiver* m_pReceiver;
};
