#pragma once
// "CompareCharts Settings": the names of the two series and whether only their common years are
// compared. Made for each use; restored when made, stored when it closes.

#include "settings/folders.h"
#include "summary/comparisonrows.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace skyledger {

class CompareChartsDialog : public QDialog {
    Q_OBJECT

public:
    CompareChartsDialog(const Folders& folders, QWidget* parent = nullptr);
    void done(int result) override;

    ComparisonChoice choice() const;

private:
    Folders m_folders;
    QLineEdit* m_name1;
    QLineEdit* m_name2;
    QCheckBox* m_onlyCommonYears;
};

} // namespace skyledger
