/*
 * A modal dialog that offers chart kinds as a radio group and returns the index of the chosen
 * kind. Each chooseKind call rebuilds the group through setKinds, preselects the kind remembered
 * for that same list, runs the dialog and records the choice. The OK button's enabled state
 * follows the group's selection, and chooseKind still treats an accepted dialog with no kind as
 * cancelled.
 */
#include "dialogs/charttypedialog.h"

#include "binding/widgets.h"
#include "chart/chartsettings.h"
#include "render/qtext.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace skyledger {

ChartTypeDialog::ChartTypeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(fromCp(kChartTypeDialogName));
    setWindowTitle(tr("Select Chart type"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty group goes in first, so m_kinds is never null when kind() reads it and every later
    // setKinds call replaces the group.
    setKinds({});
    layout->addWidget(buttons);
}

void ChartTypeDialog::setKinds(const QStringList& kinds, int preselected)
{
    auto* group = new RadioGroup(tr("Chart Type"), kinds, this);
    group->setObjectName(fromCp(kChartTypeName));
    group->setItemIndex(preselected);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    if (m_kinds) {
        delete layout->replaceWidget(m_kinds, group); // the old item is ours to free
        // Deleting the old group drops its connection to m_ok, so only the new group's signal
        // drives the OK button.
        delete m_kinds;
    } else {
        layout->insertWidget(0, group);
    }
    m_kinds = group;
    // OK only once a kind is chosen; nothing else would happen on it.
    m_ok->setEnabled(group->itemIndex() >= 0);
    connect(group, &RadioGroup::itemIndexChanged, this, [this](int index) { m_ok->setEnabled(index >= 0); });
    adjustSize();
}

int ChartTypeDialog::kind() const
{
    return m_kinds->itemIndex();
}

std::optional<int> ChartTypeDialog::chooseKind(const QStringList& kinds, int preselected)
{
    // The kind chosen last from the same choices comes first, then the command's preselection.
    const QString key = kinds.join(QLatin1Char('\n'));
    // Example: offering "Bar","Line" with preselected 1 and choosing 0 stores key "Bar\nLine" → 0;
    // the next call with the same list preselects 0 and ignores `preselected`.
    setKinds(kinds, m_lastKinds.value(key, preselected));
    if (exec() != QDialog::Accepted || kind() < 0)
        return std::nullopt;
    m_lastKinds.insert(key, kind());
    return kind();
}

} // namespace skyledger
