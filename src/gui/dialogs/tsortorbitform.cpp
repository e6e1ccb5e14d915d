/*
 * Builds the modal "Sortorder" dialog from control specs: a list of sort keys and a direction
 * check box. It reads the choice back through a control binding over the dialog's own widgets. The
 * spec list is built once and shared by every instance. params() reads the widgets as they stand,
 * so it returns the last state whether the dialog was accepted or cancelled.
 */
#include "dialogs/tsortorbitform.h"

#include "binding/controlbinding.h"
#include "dialogs/specwidgets.h"
#include "selection/dialogcontrols.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

namespace {

const std::vector<ControlSpec>& Specs()
{
    // Function-local static: the list is built on the first call and reused by every later dialog
    // and lookup.
    static const std::vector<ControlSpec> specs = SortOrbitFormControls();
    return specs;
}

} // namespace

TSortOrbitForm::TSortOrbitForm(QWidget* parent)
    : QDialog(parent), m_ListBox1(MakeListBox(FindSpec(Specs(), "ListBox1"), this)),
      m_upawards(MakeCheckBox(FindSpec(Specs(), "upawards"), this))
{
    setObjectName(QStringLiteral("SortOrbitForm"));
    setWindowTitle(tr("Sortorder"));
    setModal(true);
    // The list grows to fit its items, so the longest entry is not cut off.
    m_ListBox1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* label = new QLabel(SpecCaption(FindSpec(Specs(), "ListBox1")), this);
    // With the buddy set, a mnemonic in the caption moves focus to the list.
    label->setBuddy(m_ListBox1);

    auto* buttons = new QDialogButtonBox(this);
    // As the default button, OK also answers the Return key.
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_ListBox1, 1);
    layout->addWidget(m_upawards);
    layout->addWidget(buttons);
}

SortOrbitParams TSortOrbitForm::params() const
{
    // ControlBinding takes a non-const dialog, hence the const_cast in this const method; the
    // controls it yields are handed straight to SortOrbitFromControls.
    const ControlBinding binding(const_cast<TSortOrbitForm*>(this));
    return SortOrbitFromControls(binding.controls());
}

} // namespace skyledger
