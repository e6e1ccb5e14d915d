/*
 * Builds the orbital class diagram dialog: a class count, minimum and maximum edits, and a
 * two-column radio group of orbit parameters. The controls are named from settings keys and given
 * defaults first. restoreWindowControls can then refill them, and the destructor saves them.
 * options() reads the controls into OrbitClassChartOptions whenever it is called.
 * makeOrbitParameterGroup is declared in the header, so other dialogs can build the same group.
 */
#include "dialogs/orbitclassesdialog.h"

#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "help.h"
#include "render/qtext.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skyledger {

namespace {

QDoubleSpinBox* boundEdit(std::string_view name, QWidget* parent)
{
    auto* edit = new QDoubleSpinBox(parent);
    edit->setObjectName(fromCp(name));
    // Three decimals and a range of ±1e9, starting at 0.
    edit->setDecimals(3);
    edit->setRange(-1e9, 1e9);
    edit->setValue(0);
    edit->setMinimumWidth(140);
    return edit;
}

} // namespace

// Turns the RadioGroup's layout into a grid filled column by column, with rows = (n + 1) / 2. With
// eight buttons that gives rows = 4: buttons 0–3 go into the left column and 4–7 into the right.
// With five, rows = 3, giving 0–2 and 3–4.
RadioGroup* makeOrbitParameterGroup(const QString& title, std::string_view name, QWidget* parent)
{
    QStringList items;
    for (const std::string_view item : kOrbitParameterItems)
        items << fromCp(item);
    auto* group = new RadioGroup(title, items, parent);
    group->setObjectName(fromCp(name));
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // A widget can hold only one layout, so the old one must be deleted before the QGridLayout can
    // install itself. The buttons remain children of the group.
    delete group->layout();
    auto* grid = new QGridLayout(group);
    const auto rows = (buttons.size() + 1) / 2;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], static_cast<int>(i % rows), static_cast<int>(i / rows));
    return group;
}

OrbitClassesDialog::OrbitClassesDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_classCount(new QSpinBox(this)),
      m_minimum(boundEdit(kClassMinimumKey.key, this)), m_maximum(boundEdit(kClassMaximumKey.key, this)),
      m_parameter(makeOrbitParameterGroup(tr("Selection"), kClassParameterKey.key, this))
{
    setObjectName(fromCp(kOrbitClassesSection));
    setWindowTitle(tr("Orbital Class Diagram"));
    setModal(true);
    m_classCount->setObjectName(fromCp(kClassCountKey.key));
    m_classCount->setRange(1, 100000); // no chart has fewer than one class
    // The default class count comes from OrbitChartChoice.
    m_classCount->setValue(OrbitChartChoice{}.classCount);
    // One item is selected before the restore. The check after the restore selects index 0 again
    // if the stored state leaves no button chosen.
    m_parameter->setItemIndex(0);

    auto* form = new QFormLayout;
    form->addRow(tr("Numbers of Classes:"), m_classCount);
    form->addRow(tr("Minimum for Diagramm:"), m_minimum);
    form->addRow(tr("Maximum for Diagramm:"), m_maximum);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // "&Help" also leaves the dialog as "&Cancel" does.
    connect(help, &QPushButton::clicked, this, [this] {
        openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-charts-menu.shtml"));
        reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_parameter);
    layout->addStretch();
    layout->addWidget(buttons);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    if (m_parameter->itemIndex() < 0)
        m_parameter->setItemIndex(0);
}

OrbitClassesDialog::~OrbitClassesDialog()
{
    // Nothing reverts the controls on Cancel, so values changed before cancelling are saved too.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
}

OrbitClassChartOptions OrbitClassesDialog::options() const
{
    OrbitClassChartOptions o;
    o.classCount = m_classCount->value();
    o.minimum = m_minimum->value();
    o.maximum = m_maximum->value();
    // If orbitParameterFromIndex finds no parameter for the index, Perigee is used.
    o.parameter = orbitParameterFromIndex(m_parameter->itemIndex()).value_or(OrbitParameter::Perigee);
    return o;
}

} // namespace skyledger
