#pragma once
// "Date Selection": a date range, the selection mode and whether the re-entry date is tested.

#include "settings/folders.h"
#include "selection/dateselection.h"

#include <QDialog>

class QCheckBox;
class QDateTimeEdit;

namespace skyledger {

class RadioGroup;

class DateSelectionDialog : public QDialog {
    Q_OBJECT

public:
    DateSelectionDialog(const Folders& folders, QWidget* parent = nullptr);
    void done(int result) override;

    // The range and options as the controls stand.
    DateSelectParams params() const;

private:
    void keepDatesInTheSpaceAge();

    // Declared in creation order: the control-state store and scripts read them in this order.
    Folders m_folders;
    QDateTimeEdit* m_startDate = nullptr;
    QDateTimeEdit* m_endDate = nullptr;
    RadioGroup* m_selectionMode = nullptr;
    QCheckBox* m_exclude = nullptr;
    QCheckBox* m_byReentryDate = nullptr;
};

} // namespace skyledger
