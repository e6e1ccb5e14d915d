#pragma once
// Small pieces the main window's command files share.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QString>

#include "base/errors.h"
#include "render/qtext.h"

namespace skyledger {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Messages of core commands as message boxes with one OK button.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent) : m_parent(parent) {}
    void error(const std::string& text) override
    {
        QMessageBox::critical(m_parent, QApplication::applicationDisplayName(), fromCp(text));
    }
    void info(const std::string& text) override
    {
        QMessageBox::information(m_parent, QApplication::applicationDisplayName(), fromCp(text));
    }

private:
    QWidget* m_parent;
};

// Remarks on data that was loaded all the same: in the status line for a while, not in a box.
// Shown from the event loop: a bar whose window is not shown yet cannot hide its status text for
// the message, and the two would be drawn over each other.
class StatusLineSink : public MessageSink {
public:
    explicit StatusLineSink(QStatusBar* bar) : m_bar(bar) {}
    void error(const std::string& text) override { show(fromCp(text)); }
    void info(const std::string& text) override { show(fromCp(text)); }

private:
    void show(const QString& message)
    {
        if (QStatusBar* bar = m_bar)
            QTimer::singleShot(0, bar, [bar, message] { bar->showMessage(message, kShownMs); });
    }
    static constexpr int kShownMs = 30000;
    QStatusBar* m_bar;
};

// Menu items: their object names are the settings keys of their check marks.

inline QAction* addCommand(QWidget* window, QMenu* menu, const QString& caption, const QString& name,
                           const QKeySequence& shortcut = {})
{
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

inline QAction* addToggle(QWidget* window, QMenu* menu, const QString& caption, const QString& name)
{
    QAction* action = addCommand(window, menu, caption, name);
    action->setCheckable(true);
    return action;
}

} // namespace skyledger
