#pragma once
// "Export Choice": which of the 22 fields the table outputs write; also holds the search phrase
// of the Find command.

#include "settings/folders.h"
#include "report/reportcontext.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace skyledger {

class CheckListBox;

class ExportColumnsDialog : public QDialog {
    Q_OBJECT

public:
    // The headings are shown in `language` for the dialog's life.
    ExportColumnsDialog(const Folders& folders, Language language, QWidget* parent = nullptr);
    void done(int result) override;

    // The check marks as OK last took them; at creation the restored ones.
    ColumnFlags columns() const { return m_columns; }
    QString searchText() const;
    void showSearchField(bool show);

private:
    void takeValuesOver();

    Folders m_folders;
    CheckListBox* m_choice;
    QLabel* m_searchLabel;
    QLineEdit* m_searchField;
    ColumnFlags m_columns{};
};

} // namespace skyledger
