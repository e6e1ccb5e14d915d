#pragma once
// "Set the Titels for the HTML Files": the titles and a few options of the HTML reports. Each
// command enables only the fields it uses before it shows the dialog.

#include "settings/folders.h"
#include "report/reportcontext.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace skyledger {

class TitlesDialog : public QDialog {
    Q_OBJECT

public:
    TitlesDialog(const Folders& folders, QWidget* parent = nullptr);
    void done(int result) override;

    // Disables every field and hides "Minimum Entries".
    void deactivateTitles();
    // Enables the fields of the set bits: 1 launch tables, 2 date summary, 4 field summary,
    // 8 field + date summary (and shows "Minimum Entries"), 16 success stats, 32 payloads/fields,
    // 64 trend chart.
    void activateTitles(int bits);

    // The titles, minimum and years flag as the last OK step took them; the others label and the
    // years to average are read from their fields as they stand, since OK does not take them.
    ReportTitles titles() const;

private:
    void takeValuesOver();
    void enableField(QWidget* field, bool enabled);

    Folders m_folders;
    QFormLayout* m_form;
    QLineEdit* m_tableTitle;
    QLineEdit* m_dateTitle;
    QLineEdit* m_fieldTitle;
    QLineEdit* m_fieldDateTitle;
    QLineEdit* m_successTitle;
    QLineEdit* m_payloadsFieldTitle;
    QLineEdit* m_trendTitle;
    QSpinBox* m_minimum;
    QCheckBox* m_includeEmptyYears;
    QLineEdit* m_othersLabel;
    QSpinBox* m_averageYears;
    ReportTitles m_titles;
};

} // namespace skyledger
