#pragma once
// "CSV Delimiters": string delimiter and field separator of the CSV outputs.

#include "settings/folders.h"
#include "settings/delimiters.h"
#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace skyledger {

class DelimitersDialog : public QDialog {
    Q_OBJECT

public:
    DelimitersDialog(const Folders& folders, CsvDelimiters& delimiters, QWidget* parent = nullptr);
    void apply();
    void done(int result) override;

private:
    Folders m_folders;
    CsvDelimiters& m_delimiters;
    QLineEdit* m_string;
    QLineEdit* m_field;
    QCheckBox* m_years;
};

} // namespace skyledger
