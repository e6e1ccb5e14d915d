#pragma once
// The Selection, Edit and Sorting menus: every command that makes a new current selection or a
// new order, the stored selection, and the search of the table view.

#include "commandhost.h"
#include "session/steps.h"

#include <QObject>

namespace skyledger {

class SelectionMenu : public QObject {
    Q_OBJECT

public:
    explicit SelectionMenu(CommandHost& host);

    // A double click on a heading.
    void sortByColumn(int column);

private:
    // A selection command: a failure shows its message and keeps the selection as it was.
    void select(const std::function<void()>& command);
    void selectByField();
    void selectByDate();
    void selectSpecificDay();
    void onlySuccessesOrFailures();
    void onlySatellites();
    void onlyKnownOrbits();
    void onlyReentered();
    void selectByOrbitalParameters();
    void onlyFirstOrLast(bool last);
    void firstOrLastPerValue(bool last);
    void excludeSecondary();
    void restoreTable();
    void storeSelection();
    void restoreSelection();
    void find();
    void findNext();
    void sortByField();
    void sortByOrbitalParameters();

    CommandHost& m_host;
    SelectionCommands m_commands;
};

} // namespace skyledger
