#pragma once
// "Complete Year Settings": the years and charts of "Table in HTML one page per Year".

#include "settings/folders.h"
#include "report/yearpages.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace skyledger {

class YearPagesDialog : public QDialog {
    Q_OBJECT

public:
    YearPagesDialog(const Folders& folders, QWidget* parent = nullptr);
    ~YearPagesDialog() override;

    YearPageOptions options() const;

private:
    Folders m_folders;
    QSpinBox* m_startYear;
    QSpinBox* m_endYear;
    QCheckBox* m_nationChart;
    QCheckBox* m_familyChart;
    QCheckBox* m_modelChart;
    QCheckBox* m_spaceportChart;
};

} // namespace skyledger
