/*
 * Collects a summary choice: a field from a list, a grouping mode with an example text, a sort
 * order, two flags, and maximum and minimum rows. It writes into a SummaryChoice owned by the
 * caller, and only when OK runs takeChoice, so closing any other way leaves the caller's values
 * unchanged. Before showing the dialog, commands hide options with the visibility setters and
 * highlight a field with preselectField. The controls use fixed object names and are neither
 * restored nor saved here.
 */
#include "base/codes.h"
#include "dialogs/summaryfielddialog.h"

#include "binding/widgets.h"
#include "help.h"
#include "render/qtext.h"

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

SummaryFieldDialog::SummaryFieldDialog(const Folders& folders, SummaryChoice& choice, Language language,
                                       QWidget* parent)
    : QDialog(parent), m_folders(folders), m_choice(choice), m_fields(new QListWidget(this)),
      m_grouping(new RadioGroup(tr("Group by ...."),
                                {tr("first Word"), tr("first two Words"), tr("by Example"), tr("No Grouping")}, this)),
      m_characters(new QLineEdit(this)),
      m_sort(new RadioGroup(tr("Sort"),
                            {tr("by Field Name"), tr("by Launches"), tr("by continues Sucess"), tr("by Failures"),
                             tr("by Sucess-Percent")},
                            this)),
      m_noSuccessRow(new QCheckBox(tr("No success row"), this)),
      m_countFromNewest(new QCheckBox(tr("Count from Newest"), this)), m_maxRows(new QSpinBox(this)),
      m_minRows(new QSpinBox(this))
{
    setObjectName(QStringLiteral("fieldselectform"));
    setWindowTitle(tr("Select Field for Summary"));
    m_fields->setObjectName(QStringLiteral("liste"));
    m_grouping->setObjectName(QStringLiteral("groupby"));
    m_characters->setObjectName(QStringLiteral("nchars"));
    m_sort->setObjectName(QStringLiteral("sortkriterium"));
    m_noSuccessRow->setObjectName(QStringLiteral("nosuccess"));
    m_countFromNewest->setObjectName(QStringLiteral("newest"));
    m_maxRows->setObjectName(QStringLiteral("maxres"));
    m_minRows->setObjectName(QStringLiteral("minres"));
    for (QSpinBox* box : {m_maxRows, m_minRows}) {
        // -1 is the lowest value and is displayed as "no limit"; any value from 0 to 1000000 is a
        // real limit.
        box->setRange(-1, 1000000);
        box->setValue(-1);
        box->setSpecialValueText(tr("no limit"));
    }
    // Row i holds fieldAt(i), so takeChoice can map the current row back through fieldFromIndex.
    for (int id = 0; id < kFieldCount; ++id)
        m_fields->addItem(fromCp(fieldHeading(fieldAt(id), language)));
    // The dialog starts out grouping by first word and sorting by the first entry, which is field
    // name.
    m_grouping->setItemIndex(toCode(GroupMode::FirstWord));
    m_sort->setItemIndex(0);
    // Typing into a filled "Group by ... Chars" means grouping by that example.
    connect(m_characters, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only on user edits, not on setText. Clearing the text leaves the chosen
        // grouping as it was.
        if (!m_characters->text().isEmpty())
            m_grouping->setItemIndex(toCode(GroupMode::ByExample));
    });

    auto* limits = new QFormLayout;
    limits->addRow(tr("Group by ... Chars"), m_characters);
    limits->addRow(tr("Max... Entries / Row:"), m_maxRows);
    limits->addRow(tr("Min... Entries / Row:"), m_minRows);
    auto* options = new QVBoxLayout;
    options->addWidget(m_grouping);
    options->addLayout(limits);
    options->addWidget(m_sort);
    options->addWidget(m_noSuccessRow);
    options->addWidget(m_countFromNewest);
    options->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(m_fields, 1);
    columns->addLayout(options);

    QDialogButtonBox* buttons =
        okCancelHelpButtons(this, m_folders.settingsFile(), tr("&Cancel"), tr("&Help"),
                            QStringLiteral("/skyledger-smmary-menu.shtml"), [this] { takeChoice(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    resize(560, 520);
}

void SummaryFieldDialog::setNoSuccessVisible(bool visible)
{
    m_noSuccessRow->setVisible(visible);
}
void SummaryFieldDialog::setSortVisible(bool visible)
{
    m_sort->setVisible(visible);
}
void SummaryFieldDialog::setNewestVisible(bool visible)
{
    m_countFromNewest->setVisible(visible);
}
void SummaryFieldDialog::clearFieldHighlight()
{
    // Row -1 means no highlight. preselectField with onlyWhenNone then treats the list as empty
    // and highlights its field.
    m_fields->setCurrentRow(-1);
}

void SummaryFieldDialog::preselectField(std::optional<FieldId> field, bool onlyWhenNone)
{
    // With onlyWhenNone set, an existing highlight stays. For example, if row 5 is current, a call
    // with another field changes nothing. An empty field never changes the highlight.
    if (field && (!onlyWhenNone || m_fields->currentRow() < 0))
        m_fields->setCurrentRow(fieldIndex(*field));
}

void SummaryFieldDialog::takeChoice()
{
    // The limits are swapped only when both are set and max is below min. For example, max 3 and
    // min 10 become max 10 and min 3. If either limit is -1, nothing changes.
    if (m_maxRows->value() >= 0 && m_minRows->value() >= 0 && m_maxRows->value() < m_minRows->value()) {
        const int max = m_maxRows->value();
        m_maxRows->setValue(m_minRows->value());
        m_minRows->setValue(max);
    }
    SummaryChoice& c = m_choice;
    // A current row of -1 is passed as it stands; fieldFromIndex decides what it becomes.
    c.field = fieldFromIndex(m_fields->currentRow());
    // No chosen button (index -1) means no grouping; any other index maps through fromCode.
    c.grouping = m_grouping->itemIndex() < 0 ? GroupMode::None : fromCode<GroupMode>(m_grouping->itemIndex());
    c.example = toCp(m_characters->text());
    c.noSuccessRow = m_noSuccessRow->isChecked();
    c.countFromNewest = m_countFromNewest->isChecked();
    // With no sort button chosen, the order falls back to 0, the first entry.
    c.sortOrder = std::max(0, m_sort->itemIndex());
    c.maxRows = m_maxRows->value();
    c.minRows = m_minRows->value();
    // takeChoice calls the base accept directly, so the values are written before the dialog
    // closes.
    QDialog::accept();
}

} // namespace skyledger
