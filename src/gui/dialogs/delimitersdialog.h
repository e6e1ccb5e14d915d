#pragma once
// "CSV Delimiters": string delimiter and field separator of the CSV outputs.

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace skyledger {

class DelimitersDialog : public QDialog {
    Q_OBJECT

public:
    explicit DelimitersDialog(QWidget* parent = nullptr);
    void apply();
    void done(int result) override;

private:
    QLineEdit* m_string;
    QLineEdit* m_field;
    QCheckBox* m_years;
};

} // namespace skyledger
