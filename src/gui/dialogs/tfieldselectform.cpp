/*
 * A dialog for choosing the field to summarise and how to group, sort and limit the rows. Its
 * options can be shown or hidden by the callers. OK runs Okbutclick, which puts the limits in
 * order, copies every control into the run's CurrentSummationChoice and accepts. Cancel changes
 * nothing there.
 */
#include "dialogs/tfieldselectform.h"

#include "binding/widgets.h"
#include "help.h"
#include "qtext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skyledger {

Tfieldselectform::Tfieldselectform(Language language, QWidget* parent)
    : QDialog(parent), m_liste(new QListWidget(this)),
      m_groupby(new RadioGroup(tr("Group by ...."),
                               {tr("first Word"), tr("first two Words"), tr("by Example"), tr("No Grouping")}, this)),
      m_nchars(new QLineEdit(this)),
      m_sort(new RadioGroup(tr("Sort"),
                            {tr("by Field Name"), tr("by Launches"), tr("by continues Sucess"), tr("by Failures"),
                             tr("by Sucess-Percent")},
                            this)),
      m_nosuccess(new QCheckBox(tr("No success row"), this)), m_newest(new QCheckBox(tr("Count from Newest"), this)),
      m_maxres(new QSpinBox(this)), m_minres(new QSpinBox(this))
{
    setObjectName(QStringLiteral("fieldselectform"));
    setWindowTitle(tr("Select Field for Summary"));
    m_liste->setObjectName(QStringLiteral("liste"));
    m_groupby->setObjectName(QStringLiteral("groupby"));
    m_nchars->setObjectName(QStringLiteral("nchars"));
    m_sort->setObjectName(QStringLiteral("sortkriterium"));
    m_nosuccess->setObjectName(QStringLiteral("nosuccess"));
    m_newest->setObjectName(QStringLiteral("newest"));
    m_maxres->setObjectName(QStringLiteral("maxres"));
    m_minres->setObjectName(QStringLiteral("minres"));
    // -1 is the minimum and shows "no limit" through the special value text. Both limits start
    // there.
    for (QSpinBox* box : {m_maxres, m_minres}) {
        box->setRange(-1, 1000000);
        box->setValue(-1);
        box->setSpecialValueText(tr("no limit"));
    }
    for (int id = 0; id < kFieldCount; ++id)
        m_liste->addItem(FromCp(FieldHeading(id, language)));
    // Grouping starts on the first word and sorting on the field name.
    m_groupby->setItemIndex(FirstWord);
    m_sort->setItemIndex(0);
    // Typing into a filled "Group by ... Chars" means grouping by that example.
    connect(m_nchars, &QLineEdit::textEdited, this, [this] {
        if (!m_nchars->text().isEmpty())
            m_groupby->setItemIndex(ByExample);
    });

    auto* limits = new QFormLayout;
    limits->addRow(tr("Group by ... Chars"), m_nchars);
    limits->addRow(tr("Max... Entries / Row:"), m_maxres);
    limits->addRow(tr("Min... Entries / Row:"), m_minres);
    auto* options = new QVBoxLayout;
    options->addWidget(m_groupby);
    options->addLayout(limits);
    options->addWidget(m_sort);
    options->addWidget(m_nosuccess);
    options->addWidget(m_newest);
    options->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(m_liste, 1);
    columns->addLayout(options);

    QDialogButtonBox* buttons = OkCancelHelpButtons(
        this, tr("&Cancel"), tr("&Help"), QStringLiteral("/skyledger-smmary-menu.shtml"), [this] { Okbutclick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    resize(560, 520);
}

void Tfieldselectform::setNoSuccessVisible(bool visible)
{
    m_nosuccess->setVisible(visible);
}
void Tfieldselectform::setSortVisible(bool visible)
{
    m_sort->setVisible(visible);
}
void Tfieldselectform::setNewestVisible(bool visible)
{
    m_newest->setVisible(visible);
}
// With no current row, an OK without a pick stores Index -1.
void Tfieldselectform::clearFieldHighlight()
{
    m_liste->setCurrentRow(-1);
}

void Tfieldselectform::Okbutclick()
{
    // A swap happens only when both limits are set and max is below min. For example, max 3 and
    // min 10 become max 10 and min 3. A -1 limit is never swapped.
    if (m_maxres->value() >= 0 && m_minres->value() >= 0 && m_maxres->value() < m_minres->value()) {
        const int max = m_maxres->value();
        m_maxres->setValue(m_minres->value());
        m_minres->setValue(max);
    }
    Summwationswahl& c = CurrentSummationChoice();
    c.Index = m_liste->currentRow();
    // An itemIndex below 0 means no choice is checked, which is stored as NoGrouping.
    c.Wahl = m_groupby->itemIndex() < 0 ? NoGrouping : m_groupby->itemIndex();
    c.Example = ToCp(m_nchars->text());
    c.Nosuccess = m_nosuccess->isChecked();
    c.Newest = m_newest->isChecked();
    // Sort falls back to 0, by field name, when no choice is checked.
    c.sort = std::max(0, m_sort->itemIndex());
    c.Maxres = m_maxres->value();
    c.MinRes = m_minres->value();
    accept();
}

} // namespace skyledger
