/*
 * A modal dialog for the first and last year of the per-year HTML pages and for which of four
 * charts they include. Widget states are restored from the saved settings in the constructor and
 * saved again in the destructor, so they persist whichever button closed the dialog. options()
 * copies the widgets as they stand into a YearPageOptions.
 */
#include "dialogs/tyearsettingsform.h"

#include "binding/controlbinding.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skyledger {

namespace {

QSpinBox* YearEdit(QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    // Both year boxes accept 1957 to 2100 and show 1957 until a stored value is restored.
    spin->setRange(1957, 2100);
    spin->setValue(1957);
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setMinimumWidth(90);
    return spin;
}

} // namespace

// Both year boxes come from YearEdit, so they share one range and one width.
TYearSettingsForm::TYearSettingsForm(QWidget* parent)
    : QDialog(parent), m_Startyear(YearEdit(this)), m_EndeYear(YearEdit(this)),
      m_nationchart(new QCheckBox(tr("Include Nation Chart"), this)),
      m_familychart(new QCheckBox(tr("Include Launcher Family Chart"), this)),
      m_modelchart(new QCheckBox(tr("Include Launcher Modells Chart"), this)),
      m_spaceportchart(new QCheckBox(tr("Include Spaceport Chart"), this))
{
    // objectName() is the name under which RestoreWindowControls and SaveWindowControls keep this
    // dialog's controls.
    setObjectName(QStringLiteral("YearSettingsForm"));
    setWindowTitle(tr("Complete Year Settings"));
    setModal(true);
    m_Startyear->setObjectName(QStringLiteral("Startyear"));
    m_EndeYear->setObjectName(QStringLiteral("EndeYear"));
    m_nationchart->setObjectName(QStringLiteral("nationchart"));
    m_familychart->setObjectName(QStringLiteral("familychart"));
    m_modelchart->setObjectName(QStringLiteral("modelchart"));
    m_spaceportchart->setObjectName(QStringLiteral("spaceportchart"));

    auto* form = new QFormLayout;
    form->addRow(tr("Start with Year:"), m_Startyear);
    form->addRow(tr("End with Year:"), m_EndeYear);
    auto* charts = new QGroupBox(tr("Charts"), this);
    auto* chartsLayout = new QVBoxLayout(charts);
    // The four chart boxes sit in the group in a fixed order: nation, family, model, spaceport.
    for (QCheckBox* box : {m_nationchart, m_familychart, m_modelchart, m_spaceportchart})
        chartsLayout->addWidget(box);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(charts);
    layout->addWidget(buttons);

    // The restore runs last, after every control exists and is named.
    RestoreWindowControls(this, objectName());
}

TYearSettingsForm::~TYearSettingsForm()
{
    // The save runs in the destructor rather than on OK, so edits made before Cancel are kept too.
    SaveWindowControls(this, objectName());
}

YearPageOptions TYearSettingsForm::options() const
{
    // Each field is read straight from its widget; the two years are passed on exactly as shown.
    YearPageOptions o;
    o.startYear = m_Startyear->value();
    o.endYear = m_EndeYear->value();
    o.nationChart = m_nationchart->isChecked();
    o.familyChart = m_familychart->isChecked();
    o.modelChart = m_modelchart->isChecked();
    o.spaceportChart = m_spaceportchart->isChecked();
    return o;
}

} // namespace skyledger
