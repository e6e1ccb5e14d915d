#pragma once
// The borderless window that covers the start of the program.

#include <QWidget>

class QLabel;
class QTimer;

namespace skyledger {

class SplashScreen : public QWidget {
    Q_OBJECT

public:
    SplashScreen();
    void setMessage(const QString& message);
    // Start-up is done: the next timer tick closes the window.
    void markDone() { m_done = true; }

private:
    void tick();

    QLabel* m_label;
    QTimer* m_timer;
    bool m_done = false;
};

} // namespace skyledger
