#pragma once
// Small pieces the main window's command files share.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QString>

namespace skyledger {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Menu items: their object names are the settings keys of their check marks.

inline QAction* AddCommand(QWidget* window, QMenu* menu, const QString& caption, const QString& name,
                           const QKeySequence& shortcut = {})
{
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

inline QAction* AddToggle(QWidget* window, QMenu* menu, const QString& caption, const QString& name)
{
    QAction* action = AddCommand(window, menu, caption, name);
    action->setCheckable(true);
    return action;
}

} // namespace skyledger
