/*
 * A sort-order dialog for orbit records: a list of sort choices with a caption label and an
 * "ascending" check box, both made from the sortOrbitFormControls specs. It takes no folders and
 * neither restores nor saves control state, so the choices last only as long as the dialog object.
 * params() reads the controls through a ControlBinding into SortOrbitParams.
 */
#include "dialogs/orbitsortdialog.h"

#include "binding/controlbinding.h"
#include "dialogs/specwidgets.h"
#include "render/qtext.h"
#include "selection/dialogcontrols.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

namespace {

const std::vector<ControlSpec>& specs()
{
    // Built once and kept for the program's lifetime, so the specs found by name stay valid.
    static const std::vector<ControlSpec> specs = sortOrbitFormControls();
    return specs;
}

} // namespace

OrbitSortDialog::OrbitSortDialog(QWidget* parent)
    : QDialog(parent), m_choices(makeListBox(findSpec(specs(), kOrbitSortChoiceControl), this)),
      m_ascending(makeCheckBox(findSpec(specs(), kAscendingControl), this))
{
    setObjectName(fromCp(kSortOrbitDialogName));
    setWindowTitle(tr("Sortorder"));
    setModal(true);
    // The list sizes itself to its items, and stretch 1 below gives it any extra height.
    m_choices->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* label = new QLabel(specCaption(findSpec(specs(), kOrbitSortChoiceControl)), this);
    // With the list as buddy, a mnemonic in the caption moves focus to the list.
    label->setBuddy(m_choices);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_choices, 1);
    layout->addWidget(m_ascending);
    layout->addWidget(buttons);
}

SortOrbitParams OrbitSortDialog::params() const
{
    // The cast is needed because ControlBinding takes a non-const dialog.
    const ControlBinding binding(const_cast<OrbitSortDialog*>(this));
    return sortOrbitFromControls(binding.controls());
}

} // namespace skyledger
