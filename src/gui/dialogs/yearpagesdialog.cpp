/*
 * A modal dialog for the year range and the four chart switches of the per-year HTML pages. Widget
 * states are restored from the settings file named by the stored folders when the dialog is built,
 * and saved there when it is destroyed. options() copies the widgets as they stand into a
 * YearPageOptions. The dialog's name is the year settings section, and each control is named after
 * its key's text.
 */
#include "dialogs/yearpagesdialog.h"

#include "binding/controlbinding.h"
#include "render/qtext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skyledger {

namespace {

QSpinBox* yearEdit(QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    // Both year boxes cover kFirstLaunchYear to kLastOfferedYear and start at the first year until
    // a stored value is restored.
    spin->setRange(kFirstLaunchYear, kLastOfferedYear);
    spin->setValue(kFirstLaunchYear);
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setMinimumWidth(90);
    return spin;
}

} // namespace

// The folders are held by value, so the destructor can still find the settings file.
YearPagesDialog::YearPagesDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_startYear(yearEdit(this)), m_endYear(yearEdit(this)),
      m_nationChart(new QCheckBox(tr("Include Nation Chart"), this)),
      m_familyChart(new QCheckBox(tr("Include Launcher Family Chart"), this)),
      m_modelChart(new QCheckBox(tr("Include Launcher Modells Chart"), this)),
      m_spaceportChart(new QCheckBox(tr("Include Spaceport Chart"), this))
{
    // Naming the dialog after kYearSettingsSection and each control after its key's text makes
    // these names match those settings entries.
    setObjectName(fromCp(kYearSettingsSection));
    setWindowTitle(tr("Complete Year Settings"));
    setModal(true);
    m_startYear->setObjectName(fromCp(kStartYearKey.key));
    m_endYear->setObjectName(fromCp(kEndYearKey.key));
    m_nationChart->setObjectName(fromCp(kNationChartKey.key));
    m_familyChart->setObjectName(fromCp(kFamilyChartKey.key));
    m_modelChart->setObjectName(fromCp(kModelChartKey.key));
    m_spaceportChart->setObjectName(fromCp(kSpaceportChartKey.key));

    auto* form = new QFormLayout;
    form->addRow(tr("Start with Year:"), m_startYear);
    form->addRow(tr("End with Year:"), m_endYear);
    auto* charts = new QGroupBox(tr("Charts"), this);
    auto* chartsLayout = new QVBoxLayout(charts);
    for (QCheckBox* box : {m_nationChart, m_familyChart, m_modelChart, m_spaceportChart})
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

    // The restore runs last, once every control exists and carries its name.
    restoreWindowControls(this, objectName(), m_folders.settingsFile());
}

YearPagesDialog::~YearPagesDialog()
{
    // The save runs on destruction, so it is kept after Cancel as well as OK.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
}

YearPageOptions YearPagesDialog::options() const
{
    // Each field is read straight from its widget, with no reordering of the years.
    YearPageOptions o;
    o.startYear = m_startYear->value();
    o.endYear = m_endYear->value();
    o.nationChart = m_nationChart->isChecked();
    o.familyChart = m_familyChart->isChecked();
    o.modelChart = m_modelChart->isChecked();
    o.spaceportChart = m_spaceportChart->isChecked();
    return o;
}

} // namespace skyledger
