/*
 * Asks for a low and a high whole-number bound and one choice from a radio group. All three
 * controls are built from the orbit-parameter control specs. The window and its controls are
 * restored on construction and saved in done for any result. params() reads the controls back
 * through a ControlBinding and converts them into OrbitParameterParams.
 */
#include "dialogs/torbitparameterselection.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "qtext.h"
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

// The spec list is built on the first call and kept in a function-local static; later calls return
// the same vector.
const std::vector<ControlSpec>& Specs()
{
    static const std::vector<ControlSpec> specs = OrbitParameterSelectionControls();
    return specs;
}

// Looks a spec up by its control name in the cached list.
const ControlSpec& Spec(std::string_view name)
{
    return FindSpec(Specs(), name);
}

// The radio buttons in two columns, filled column by column.
void LayOutInTwoColumns(RadioGroup* group)
{
    // Only the direct child buttons are taken, and the old layout is deleted before a new one can
    // be set. Deleting a layout leaves its widgets alive as children of the group.
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    delete group->layout();
    auto* grid = new QGridLayout(group);
    // rows rounds half the count up: 5 buttons give 3 rows, with buttons 0 to 2 in column 0 and 3
    // to 4 in column 1. An empty group gives 0 rows, and the loop never runs, so nothing is
    // divided by zero.
    const auto rows = (buttons.size() + 1) / 2;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], static_cast<int>(i % rows), static_cast<int>(i / rows));
}

} // namespace

Torbitparameterselection::Torbitparameterselection(QWidget* parent)
    : QDialog(parent), m_lowparam(MakeWholeNumberEdit(Spec("lowparam"), this)),
      m_highparam(MakeWholeNumberEdit(Spec("highparam"), this)), m_selection(MakeRadioGroup(Spec("selection"), this))
{
    setObjectName(FromCp(kOrbitParameterSelectionSection));
    setWindowTitle(tr("Orbitparameter Selection"));
    setModal(true);
    LayOutInTwoColumns(m_selection);

    auto* bounds = new QFormLayout;
    bounds->addRow(SpecCaption(Spec("lowparam")), m_lowparam);
    bounds->addRow(SpecCaption(Spec("highparam")), m_highparam);
    auto* buttons = new QDialogButtonBox(this);
    // The default button lets Enter accept the dialog.
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // "&Help" also leaves the dialog as "&Cancel" does.
    connect(help, &QPushButton::clicked, this, [this] {
        OpenHelpPage(QStringLiteral("/skyledger-edit-menu.shtml"));
        reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bounds);
    layout->addWidget(m_selection);
    layout->addStretch();
    layout->addWidget(buttons);

    // Restoring comes after every control exists, so each one can get its saved state back.
    RestoreWindowControls(this, objectName());
}

void Torbitparameterselection::done(int result)
{
    // Saving happens for Cancel and Help too, not just OK.
    SaveWindowControls(this, objectName());
    QDialog::done(result);
}

OrbitParameterParams Torbitparameterselection::params() const
{
    // ControlBinding takes a non-const dialog pointer, hence the const_cast in this const method.
    const ControlBinding binding(const_cast<Torbitparameterselection*>(this));
    return OrbitParameterFromControls(binding.controls());
}

} // namespace skyledger
