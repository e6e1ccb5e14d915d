#pragma once
// "Select Date": the day of the year for "From a specific day".

#include "settings/folders.h"
#include "selection/dateselection.h"

#include <QDialog>

class QCheckBox;
class QDateTimeEdit;

namespace skyledger {

class SpecificDayDialog : public QDialog {
    Q_OBJECT

public:
    SpecificDayDialog(const Folders& folders, QWidget* parent = nullptr);

    // The command sets today before it shows the dialog.
    void setToday();

    // The day and option as the controls stand.
    DayParams params() const;

private:
    // Declared in creation order: scripts read them in this order.
    Folders m_folders;
    QDateTimeEdit* m_date = nullptr;
    QCheckBox* m_exclude = nullptr;
};

} // namespace skyledger
