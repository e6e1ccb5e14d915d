#pragma once
// "Select Date": the day of the year for "From a specific day".

#include "selection/dateselection.h"

#include <QDialog>

class QCheckBox;
class QDateTimeEdit;

namespace skyledger {

class SpecificDayDialog : public QDialog {
    Q_OBJECT

public:
    explicit SpecificDayDialog(QWidget* parent = nullptr);

    // The command sets today before it shows the dialog.
    void setToday();

    // The day and option as the controls stand.
    DayParams params() const;

private:
    // Declared in creation order: scripts read them in this order.
    QDateTimeEdit* m_date = nullptr;
    QCheckBox* m_exclude = nullptr;
};

} // namespace skyledger
