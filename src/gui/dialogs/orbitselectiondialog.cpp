/*
 * Builds the orbit parameter selection dialog from the specs of orbitParameterSelectionControls:
 * two whole-number bound edits and a radio group of orbital quantities in two columns. The widgets
 * are made from specs looked up by control name. Their state is restored in the constructor and
 * saved in done() on every close. params() reads the values through a ControlBinding over the
 * whole dialog, not through the member pointers, and converts them into OrbitParameterParams.
 */
#include "dialogs/orbitselectiondialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "render/qtext.h"
#include "selection/dialogcontrols.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skyledger {

namespace {

const std::vector<ControlSpec>& specs()
{
    // Built on the first call and shared by every dialog. As a function-local static it lives
    // until program exit, so references that findSpec hands out stay valid.
    static const std::vector<ControlSpec> specs = orbitParameterSelectionControls();
    return specs;
}

const ControlSpec& specNamed(std::string_view name)
{
    return findSpec(specs(), name);
}

// The radio buttons in two columns, filled column by column.
void layOutInTwoColumns(RadioGroup* group)
{
    // Same scheme as makeOrbitParameterGroup. For example, with seven buttons rows = 4, so buttons
    // 0–3 fill the left column and 4–6 the right.
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // The group's own layout must go first, because a widget takes only one layout.
    delete group->layout();
    auto* grid = new QGridLayout(group);
    const auto rows = (buttons.size() + 1) / 2;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], static_cast<int>(i % rows), static_cast<int>(i / rows));
}

} // namespace

OrbitSelectionDialog::OrbitSelectionDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_low(makeWholeNumberEdit(specNamed(kLowBoundControl), this)),
      m_high(makeWholeNumberEdit(specNamed(kHighBoundControl), this)),
      m_selection(makeRadioGroup(specNamed(kOrbitQuantityControl), this))
{
    setObjectName(fromCp(kOrbitParameterSelectionSection));
    setWindowTitle(tr("Orbitparameter Selection"));
    setModal(true);
    // The grid is built before the group is added to the dialog layout below.
    layOutInTwoColumns(m_selection);

    auto* bounds = new QFormLayout;
    bounds->addRow(specCaption(specNamed(kLowBoundControl)), m_low);
    bounds->addRow(specCaption(specNamed(kHighBoundControl)), m_high);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // "&Help" also leaves the dialog as "&Cancel" does.
    connect(help, &QPushButton::clicked, this, [this] {
        openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-edit-menu.shtml"));
        reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bounds);
    layout->addWidget(m_selection);
    layout->addStretch();
    layout->addWidget(buttons);

    // Object names come from the specs and the section name, which the restore uses as its key.
    restoreWindowControls(this, objectName(), m_folders.settingsFile());
}

void OrbitSelectionDialog::done(int result)
{
    // Saved on every close, whether the dialog was accepted or rejected.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    QDialog::done(result);
}

OrbitParameterParams OrbitSelectionDialog::params() const
{
    // ControlBinding's constructor takes a non-const dialog, hence the cast in this const method.
    const ControlBinding binding(const_cast<OrbitSelectionDialog*>(this));
    return orbitParameterFromControls(binding.controls());
}

} // namespace skyledger
