#pragma once
// Turns the signals that ask a program to end (SIGTERM from a logout or `kill`, SIGINT from
// Ctrl+C, SIGHUP from a closed terminal) into a Qt signal, so that the program ends the way
// closing its window does and nothing it keeps is lost.

#include <QObject>

class QSocketNotifier;

namespace ov {

class ExitSignals : public QObject {
    Q_OBJECT

public:
    // Only one object at a time catches the signals; a second one stays inactive.
    explicit ExitSignals(QObject* parent = nullptr);
    ~ExitSignals() override;

    bool isActive() const { return notifier_ != nullptr; }

Q_SIGNALS:
    // Delivered on the thread of the event loop, never inside the signal handler.
    void exitRequested(int signalNumber);

private:
    void readPending();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace ov
