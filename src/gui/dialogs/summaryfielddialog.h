#pragma once
// "Select Field for Summary": the field to group by, how to group, the order and the limits.

#include "settings/folders.h"
#include "record/fields.h"
#include "summary/fieldgroup.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace skyledger {

class RadioGroup;

class SummaryFieldDialog : public QDialog {
    Q_OBJECT

public:
    SummaryFieldDialog(const Folders& folders, SummaryChoice& choice, Language language, QWidget* parent = nullptr);

    // The commands show or hide these before showing the dialog.
    void setNoSuccessVisible(bool visible);
    void setSortVisible(bool visible);
    void setNewestVisible(bool visible);
    void clearFieldHighlight();
    // Highlights `field`; with `onlyWhenNone` only when no field is highlighted.
    void preselectField(std::optional<FieldId> field, bool onlyWhenNone = true);

    // The choice as "OK" took it over into the run's summary choice.
    const SummaryChoice& choice() const { return m_choice; }

private:
    // "OK": the limits in order, the dialog's values into the summary choice, then closes.
    void takeChoice();

    Folders m_folders;
    SummaryChoice& m_choice;
    QListWidget* m_fields;
    RadioGroup* m_grouping;
    QLineEdit* m_characters;
    RadioGroup* m_sort;
    QCheckBox* m_noSuccessRow;
    QCheckBox* m_countFromNewest;
    QSpinBox* m_maxRows;
    QSpinBox* m_minRows;
};

} // namespace skyledger
