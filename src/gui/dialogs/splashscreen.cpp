/*
 * A frameless, always-on-top splash window that shows start-up messages and closes itself once
 * start-up is finished. setMessage centres the window, shows it and paints it immediately, pumping
 * events so the text appears even while start-up keeps the loop busy. A 200 ms timer repaints the
 * label until markDone sets m_done; the next tick then stops the timer and closes the window.
 */
#include "dialogs/splashscreen.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace skyledger {

SplashScreen::SplashScreen()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_label(new QLabel(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("SplashScreen"));
    // Because of this attribute, close() in tick deletes the widget, so no pointer to it may be
    // used after the tick that follows markDone.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(480, 240);
    setStyleSheet(QStringLiteral("background: white; border: 1px solid #888;"));
    m_label->setObjectName(QStringLiteral("Nachricht"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("color: red; border: none; font-size: 22pt;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &SplashScreen::tick);
    m_timer->start();
}

void SplashScreen::setMessage(const QString& message)
{
    m_label->setText(message);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    repaint();
    // Processing events here lets the window actually appear and paint while the caller goes on
    // working without returning to the event loop.
    QApplication::processEvents();
}

void SplashScreen::tick()
{
    if (!m_done) {
        m_label->repaint();
        return;
    }
    m_timer->stop();
    close();
}

} // namespace skyledger
