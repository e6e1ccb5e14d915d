/*
 * A modal dialog that builds a field criterion. It has a field list, an editable criterion box
 * with a sorted history, mode radio groups, option boxes, and five value lists whose entries set
 * the field and the criterion on a click. params() reads all the controls through a ControlBinding
 * into a FieldCriterion. The history and the value lists live in text files: loadLists fills them
 * after the control states are restored, and done() saves states and lists on every close.
 * addToHistory keeps the history in case-insensitive order without exact duplicates, and each
 * change to the items puts back the text the user typed.
 */
#include "dialogs/fieldselectiondialog.h"

#include "base/files.h"
#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "render/qtext.h"
#include "selection/dialogcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace skyledger {

namespace {

// The specs are built once, on first use, and shared, so references returned by specNamed stay
// valid for the program's life.
const std::vector<ControlSpec>& specs()
{
    static const std::vector<ControlSpec> specs = selectionFormControls();
    return specs;
}

const ControlSpec& specNamed(std::string_view name)
{
    return findSpec(specs(), name);
}

// Case-insensitive order; e.g. "apollo" sorts before "Gemini".
bool historyLess(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

QStringList readList(const fs::path& path)
{
    QStringList items;
    std::error_code ec;
    // A missing file gives an empty list, and an error while checking counts as missing.
    if (!fs::exists(path, ec))
        return items;
    try {
        for (const std::string& line : readTextLines(path))
            items << fromCp(line);
    } catch (const std::exception&) {
        // A read that fails partway drops the lines already taken, so the list is read whole or
        // not at all.
        items.clear(); // an unreadable file is skipped
    }
    return items;
}

// Like the control states, a list file that cannot be written keeps its old content silently.
void writeList(const fs::path& path, const QStringList& items)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(items.size()));
    for (const QString& item : items)
        lines.push_back(toCp(item));
    try {
        writeTextLines(path, lines);
    } catch (const std::exception&) {
    }
}

QStringList listItems(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The list is replaced, not appended to, so repeated fills never stack entries.
void setListItems(QListWidget* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}

QStringList fromCpList(const std::vector<std::string>& texts)
{
    QStringList items;
    for (const std::string& text : texts)
        items << fromCp(text);
    return items;
}

} // namespace

FieldSelectionDialog::FieldSelectionDialog(const Folders& folders, Language language, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_fields(makeListBox(specNamed(kFieldListControl), this)),
      m_selection(new QComboBox(this)), m_selectionMode(makeRadioGroup(specNamed(kSelectionModeControl), this)),
      m_searchMode(makeRadioGroup(specNamed(kSearchModeControl), this)),
      m_exclude(makeCheckBox(specNamed(kExcludeControl), this)),
      m_ignoreCase(makeCheckBox(specNamed(kIgnoreCaseControl), this)),
      m_excludeASatcat(makeCheckBox(specNamed(kExcludeASatcatControl), this)),
      m_firstEntry(makeCheckBox(specNamed(kFirstEntryControl), this)),
      m_lastEntry(makeCheckBox(specNamed(kLastEntryControl), this)),
      m_families(makeListBox(specNamed(kFamiliesControl), this)),
      m_models(makeListBox(specNamed(kModelsControl), this)), m_nations(makeListBox(specNamed(kNationsControl), this)),
      m_spaceports(makeListBox(specNamed(kSpaceportsControl), this)),
      m_orbit(makeListBox(specNamed(kOrbitStatusControl), this))
{
    setObjectName(fromCp(kSelectionFormSection));
    setWindowTitle(tr("Select displayed Records"));
    setModal(true);
    for (int id = 0; id < kFieldCount; ++id)
        m_fields->addItem(fromCp(fieldHeading(fieldAt(id), language)));
    // The combo box is built here rather than by a spec helper, but it is still named from the
    // criterion spec.
    m_selection->setObjectName(fromCp(specNamed(kCriterionControl).name));
    m_selection->setEditable(true);
    m_selection->setInsertPolicy(QComboBox::NoInsert); // the history is kept by addToHistory
    m_selection->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_selection->setMinimumContentsLength(24);
    // The first-entry and last-entry boxes stay in the dialog as controls but are neither shown
    // nor laid out.
    m_firstEntry->hide();
    m_lastEntry->hide();
    auto* deleteHistoryButton = new QPushButton(tr("Delete History"), this);

    auto* criterion = new QHBoxLayout;
    criterion->addWidget(m_selection, 1);
    criterion->addWidget(deleteHistoryButton);
    auto* modeAndOptions = new QVBoxLayout;
    modeAndOptions->addWidget(m_selectionMode);
    for (QCheckBox* box : {m_exclude, m_ignoreCase, m_excludeASatcat})
        modeAndOptions->addWidget(box);
    modeAndOptions->addStretch();
    auto* searchModes = new QVBoxLayout;
    searchModes->addWidget(m_searchMode);
    searchModes->addStretch();
    auto* modes = new QHBoxLayout;
    modes->addLayout(modeAndOptions, 1);
    modes->addLayout(searchModes, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(new QLabel(tr("Criterion:"), this));
    options->addLayout(criterion);
    options->addLayout(modes, 1);
    auto* fields = new QVBoxLayout;
    fields->addWidget(new QLabel(tr("Field:"), this));
    fields->addWidget(m_fields);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(options, 1);

    auto* values = new QGridLayout;
    int column = 0;
    for (QListWidget* list : {m_families, m_models, m_nations, m_spaceports, m_orbit}) {
        // The caption lookup relies on each list's object name matching its spec's name.
        auto* label = new QLabel(specCaption(specNamed(toCp(list->objectName()))), this);
        label->setBuddy(list);
        values->addWidget(label, 0, column);
        values->addWidget(list, 1, column);
        list->setMinimumSize(150, 150);
        values->setColumnStretch(column, 1);
        ++column;
    }
    // All 22 headings without a scroll bar.
    m_fields->setMinimumSize(m_fields->sizeHintForColumn(0) + 32,
                             m_fields->sizeHintForRow(0) * kFieldCount + 2 * m_fields->frameWidth() + 4);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Hilfe"), QDialogButtonBox::HelpRole);
    // OK adds the criterion text to the history before closing, and done() then writes the history
    // file.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        addToHistory(m_selection->currentText());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { openHelpPage(m_folders.settingsFile(), QStringLiteral("/skyledger-edit-menu.shtml")); });
    connect(deleteHistoryButton, &QPushButton::clicked, this, &FieldSelectionDialog::deleteHistory);
    // An activated text is added to the history; the NoInsert policy leaves all insertion to
    // addToHistory.
    connect(m_selection, &QComboBox::textActivated, this, &FieldSelectionDialog::addToHistory);
    // The dialog watches the combo box's focus-out events to add the text when the user leaves the
    // box.
    m_selection->installEventFilter(this);
    // Each value list is tied to the field row its entries belong to.
    connectValueList(m_families, 13);
    connectValueList(m_models, 14);
    connectValueList(m_nations, 15);
    connectValueList(m_spaceports, 16);
    connectValueList(m_orbit, 18);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(values, 1);
    layout->addWidget(buttons);

    restoreWindowControls(this, objectName(), m_folders.settingsFile());
    // The lists are loaded after the control states, and keepEditText keeps the restored criterion
    // text while the history items go in.
    loadLists();
}

void FieldSelectionDialog::done(int result)
{
    // States and lists are saved before the base done(), for Cancel as well as OK.
    saveWindowControls(this, objectName(), m_folders.settingsFile());
    saveLists();
    QDialog::done(result);
}

FieldCriterion FieldSelectionDialog::params() const
{
    const ControlBinding binding(const_cast<FieldSelectionDialog*>(this));
    return selectionFromControls(binding.controls());
}

void FieldSelectionDialog::setValueLists(const NameLists& names, const std::vector<std::string>& orbitModes)
{
    // All five value lists are replaced, including the orbit modes that fillEmptyLists leaves
    // alone.
    setListItems(m_families, fromCpList(names.families));
    setListItems(m_models, fromCpList(names.models));
    setListItems(m_nations, fromCpList(names.nations));
    setListItems(m_spaceports, fromCpList(names.spaceports));
    setListItems(m_orbit, fromCpList(orbitModes));
}

void FieldSelectionDialog::fillEmptyLists(const NameLists& names)
{
    const std::pair<QListWidget*, const std::vector<std::string>*> lists[] = {
        {m_families, &names.families},
        {m_models, &names.models},
        {m_nations, &names.nations},
        {m_spaceports, &names.spaceports},
    };
    // Only lists that are still empty, e.g. because no list file was read, get filled; a list read
    // from its file keeps its entries.
    for (const auto& [list, items] : lists)
        if (list->count() == 0)
            setListItems(list, fromCpList(*items));
}

QStringList FieldSelectionDialog::history() const
{
    QStringList items;
    // The history is read back from the combo box's items in their current order.
    for (int i = 0; i < m_selection->count(); ++i)
        items << m_selection->itemText(i);
    return items;
}

// Leaving the criterion box adds its text to the history; a drop-down opening or the window
// losing the focus is no leaving.
bool FieldSelectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Tab or a click elsewhere in the dialog counts as leaving; opening the popup or switching
        // windows does not.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            addToHistory(m_selection->currentText());
    }
    return QDialog::eventFilter(watched, event);
}

// A click, or Enter or a double click on an entry, takes the value and its field. The focus
// alone (Tab into a list makes its first entry current) changes nothing.
void FieldSelectionDialog::connectValueList(QListWidget* list, int fieldId)
{
    auto take = [this, fieldId](const QListWidgetItem* item) {
        // A null item is ignored.
        if (!item)
            return;
        // The entry's text goes into the criterion box without being added to the history; that
        // happens on OK or on leaving the box.
        m_fields->setCurrentRow(fieldId);
        m_selection->setEditText(item->text());
    };
    connect(list, &QListWidget::itemClicked, this, take);
    connect(list, &QListWidget::itemActivated, this, take);
}

void FieldSelectionDialog::addToHistory(const QString& text)
{
    // Empty text, and text already present with the same case, is not added; "Saturn" and "saturn"
    // are both kept.
    if (text.isEmpty() || m_selection->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    const QStringList items = history();
    // upper_bound on the case-insensitive order puts the text after any items equal to it ignoring
    // case; e.g. with "Atlas","Titan", the text "delta" goes in at row 1.
    const auto at = std::upper_bound(items.begin(), items.end(), text, historyLess);
    // The typed text is taken before inserting, because inserting can replace the visible text.
    const QString edit = m_selection->currentText();
    m_selection->insertItem(static_cast<int>(at - items.begin()), text);
    keepEditText(edit);
}

void FieldSelectionDialog::deleteHistory()
{
    // Clearing the items would also clear the typed text, so it is taken first and put back
    // afterwards.
    const QString edit = m_selection->currentText();
    m_selection->clear();
    keepEditText(edit);
}

// Filling the drop-down list moves the edit text to its first item; the text the user sees stays.
void FieldSelectionDialog::keepEditText(const QString& text)
{
    // The current index points at the exactly matching item, or is -1 when there is none, so the
    // selection never names a different entry than the text shows.
    m_selection->setCurrentIndex(m_selection->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_selection->setEditText(text);
}

void FieldSelectionDialog::loadLists()
{
    QStringList history = readList(m_folders.criterionHistoryFile());
    // stable_sort gives the file's lines the same order addToHistory keeps, and lines equal
    // ignoring case stay in their file order.
    std::stable_sort(history.begin(), history.end(), historyLess);
    const QString edit = m_selection->currentText();
    m_selection->addItems(history);
    keepEditText(edit);
    setListItems(m_families, readList(m_folders.familyListFile()));
    setListItems(m_models, readList(m_folders.modelListFile()));
    setListItems(m_nations, readList(m_folders.nationListFile()));
    setListItems(m_spaceports, readList(m_folders.spaceportListFile()));
    setListItems(m_orbit, readList(m_folders.orbitModeFile()));
}

void FieldSelectionDialog::saveLists() const
{
    // The history is written in its current, sorted order; only the four name lists and the
    // history are written back.
    writeList(m_folders.criterionHistoryFile(), history());
    writeList(m_folders.familyListFile(), listItems(m_families));
    writeList(m_folders.modelListFile(), listItems(m_models));
    writeList(m_folders.nationListFile(), listItems(m_nations));
    writeList(m_folders.spaceportListFile(), listItems(m_spaceports));
}

} // namespace skyledger
