#pragma once
// "Visible Columns": one check per column heading, kept in the section "Spalten".

#include "settings/folders.h"
#include "record/fields.h"

#include <QDialog>

namespace skyledger {

class CheckListBox;

class VisibleColumnsDialog : public QDialog {
    Q_OBJECT

public:
    VisibleColumnsDialog(const Folders& folders, Language language, QWidget* parent = nullptr);
    ~VisibleColumnsDialog() override;

    bool isVisibleColumn(int fieldId) const;

private:
    Folders m_folders;
    CheckListBox* m_fields;
};

} // namespace skyledger
