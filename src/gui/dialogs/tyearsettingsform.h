#pragma once
// "Complete Year Settings": the years and charts of "Table in HTML one page per Year".

#include "report/yearpages.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace skyledger {

class TYearSettingsForm : public QDialog {
    Q_OBJECT

public:
    explicit TYearSettingsForm(QWidget* parent = nullptr);
    ~TYearSettingsForm() override;

    YearPageOptions options() const;

private:
    QSpinBox* m_Startyear;
    QSpinBox* m_EndeYear;
    QCheckBox* m_nationchart;
    QCheckBox* m_familychart;
    QCheckBox* m_modelchart;
    QCheckBox* m_spaceportchart;
};

} // namespace skyledger
