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
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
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
        delete m_kinds;
    } else {
        layout->insertWidget(0, group);
    }
    m_kinds = group;
    adjustSize();
}

int ChartTypeDialog::kind() const
{
    return m_kinds->itemIndex();
}

std::optional<int> ChartTypeDialog::chooseKind(const QStringList& kinds, int preselected)
{
    setKinds(kinds, preselected);
    if (exec() != QDialog::Accepted || kind() < 0)
        return std::nullopt;
    return kind();
}

} // namespace skyledger
