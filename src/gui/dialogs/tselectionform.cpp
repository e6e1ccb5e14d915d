/*
 * Lets the user pick a field, a criterion with an editable history, the selection and search
 * modes, and some options, with five value lists whose entries fill in the criterion and its
 * field. The history and four of the value lists are kept in text files named after the settings
 * file with their own extensions; the orbit list is read from the orbit-mode file but never
 * written. The lists are loaded after the window controls are restored, saved on every close, and
 * saved again whenever setValueLists replaces them. params() converts the bound controls into a
 * Selectrecord.
 */
#include "dialogs/tselectionform.h"

#include "base/files.h"
#include "binding/controlbinding.h"
#include "binding/widgets.h"
#include "dialogs/specwidgets.h"
#include "help.h"
#include "qtext.h"
#include "selection/dialogcontrols.h"
#include "settingsfile.h"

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

// The specs are built once and cached for the program's run.
const std::vector<ControlSpec>& Specs()
{
    static const std::vector<ControlSpec> specs = SelectionFormControls();
    return specs;
}

const ControlSpec& Spec(std::string_view name)
{
    return FindSpec(Specs(), name);
}

// The list files share the settings file's base name.
fs::path ListFile(std::string_view extension)
{
    // The settings file's path with its extension replaced by the one given, e.g. ".such" for the
    // history.
    return ChangeFileExt(SettingsFilePath(), extension);
}

// The same case-insensitive order sorts the history at load and picks each insertion point, so the
// list stays ordered.
bool HistoryLess(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// A missing file, or an exists() check that fails, gives an empty list. An exception while reading
// throws away lines already read, so the result is all or nothing.
QStringList ReadList(const fs::path& path)
{
    QStringList items;
    std::error_code ec;
    if (!fs::exists(path, ec))
        return items;
    try {
        for (const std::string& line : ReadTextLines(path))
            items << FromCp(line);
    } catch (const std::exception&) {
        items.clear(); // an unreadable file is skipped
    }
    return items;
}

// Like the control states, a list file that cannot be written keeps its old content silently.
void WriteList(const fs::path& path, const QStringList& items)
{
    // Each item is converted before writing; an exception from the write is swallowed.
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(items.size()));
    for (const QString& item : items)
        lines.push_back(ToCp(item));
    try {
        WriteTextLines(path, lines);
    } catch (const std::exception&) {
    }
}

QStringList ListItems(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

void SetListItems(QListWidget* list, const QStringList& items)
{
    // Clearing first replaces the old entries instead of adding to them.
    list->clear();
    list->addItems(items);
}

QStringList FromCpList(const std::vector<std::string>& texts)
{
    QStringList items;
    for (const std::string& text : texts)
        items << FromCp(text);
    return items;
}

} // namespace

Tselectionform::Tselectionform(Language language, QWidget* parent)
    : QDialog(parent), m_liste(MakeListBox(Spec("liste"), this)), m_selection(new QComboBox(this)),
      m_SelectionMode(MakeRadioGroup(Spec("SelectionMode"), this)),
      m_searchmode(MakeRadioGroup(Spec("searchmode"), this)), m_exclude(MakeCheckBox(Spec("exclude"), this)),
      m_ignorecase(MakeCheckBox(Spec("ignorecase"), this)), m_asatcat(MakeCheckBox(Spec("asatcat"), this)),
      m_firstentry(MakeCheckBox(Spec("firstentry"), this)), m_lastentry(MakeCheckBox(Spec("lastentry"), this)),
      m_lvfamilie(MakeListBox(Spec("lvfamilie"), this)), m_lvmodells(MakeListBox(Spec("lvmodells"), this)),
      m_lvnations(MakeListBox(Spec("lvnations"), this)), m_spaceports(MakeListBox(Spec("spaceports"), this)),
      m_orbit(MakeListBox(Spec("orbit"), this))
{
    setObjectName(FromCp(kSelectionFormSection));
    setWindowTitle(tr("Select displayed Records"));
    setModal(true);
    for (int id = 0; id < kFieldCount; ++id)
        m_liste->addItem(FromCp(FieldHeading(id, language)));
    m_selection->setObjectName(FromCp(Spec("selection").name));
    m_selection->setEditable(true);
    // With NoInsert, Enter does not append the text; addToHistory inserts it at its sorted place.
    m_selection->setInsertPolicy(QComboBox::NoInsert); // the history is kept by addToHistory
    m_selection->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_selection->setMinimumContentsLength(24);
    // These two checkboxes are built from their specs but hidden and never placed in a layout.
    m_firstentry->hide();
    m_lastentry->hide();
    auto* deleteHistoryButton = new QPushButton(tr("Delete History"), this);

    auto* criterion = new QHBoxLayout;
    criterion->addWidget(m_selection, 1);
    criterion->addWidget(deleteHistoryButton);
    auto* modeAndOptions = new QVBoxLayout;
    modeAndOptions->addWidget(m_SelectionMode);
    for (QCheckBox* box : {m_exclude, m_ignorecase, m_asatcat})
        modeAndOptions->addWidget(box);
    modeAndOptions->addStretch();
    auto* searchModes = new QVBoxLayout;
    searchModes->addWidget(m_searchmode);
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
    fields->addWidget(m_liste);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(options, 1);

    auto* values = new QGridLayout;
    int column = 0;
    for (QListWidget* list : {m_lvfamilie, m_lvmodells, m_lvnations, m_spaceports, m_orbit}) {
        // The caption is found through the list's object name, so each list must carry its spec's
        // name.
        auto* label = new QLabel(SpecCaption(Spec(ToCp(list->objectName()))), this);
        label->setBuddy(list);
        values->addWidget(label, 0, column);
        values->addWidget(list, 1, column);
        list->setMinimumSize(150, 150);
        values->setColumnStretch(column, 1);
        ++column;
    }
    // All 22 headings without a scroll bar.
    m_liste->setMinimumSize(m_liste->sizeHintForColumn(0) + 32,
                            m_liste->sizeHintForRow(0) * kFieldCount + 2 * m_liste->frameWidth() + 4);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(tr("&Hilfe"), QDialogButtonBox::HelpRole);
    // OK adds the criterion to the history before accepting; done then writes the history to its
    // file.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        addToHistory(m_selection->currentText());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Unlike the other dialogs, Help here leaves the dialog open.
    connect(help, &QPushButton::clicked, this, [] { OpenHelpPage(QStringLiteral("/skyledger-edit-menu.shtml")); });
    connect(deleteHistoryButton, &QPushButton::clicked, this, &Tselectionform::deleteHistory);
    // Picking an entry or pressing Enter in the combo box adds its text to the history.
    connect(m_selection, &QComboBox::textActivated, this, &Tselectionform::addToHistory);
    // The filter watches only the combo box, for the focus-out handling in eventFilter.
    m_selection->installEventFilter(this);
    // Each value list is tied to the field row that becomes current when one of its values is
    // taken.
    connectValueList(m_lvfamilie, 13);
    connectValueList(m_lvmodells, 14);
    connectValueList(m_lvnations, 15);
    connectValueList(m_spaceports, 16);
    connectValueList(m_orbit, 18);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(values, 1);
    layout->addWidget(buttons);

    // The history is loaded after the restore; loadLists keeps the restored edit text while it
    // fills the drop-down.
    RestoreWindowControls(this, objectName());
    loadLists();
}

void Tselectionform::done(int result)
{
    SaveWindowControls(this, objectName());
    // Lists are written on every close, so a history deleted before Cancel stays deleted.
    saveLists();
    QDialog::done(result);
}

Selectrecord Tselectionform::params() const
{
    const ControlBinding binding(const_cast<Tselectionform*>(this));
    return SelectionFromControls(binding.controls());
}

void Tselectionform::setValueLists(const NameLists& names, const std::vector<std::string>& orbitModes)
{
    SetListItems(m_lvfamilie, FromCpList(names.families));
    SetListItems(m_lvmodells, FromCpList(names.models));
    SetListItems(m_lvnations, FromCpList(names.nations));
    SetListItems(m_spaceports, FromCpList(names.spaceports));
    SetListItems(m_orbit, FromCpList(orbitModes));
    // New value lists are written at once, so the files stay current even if the dialog is never
    // closed.
    saveLists();
}

QStringList Tselectionform::history() const
{
    QStringList items;
    for (int i = 0; i < m_selection->count(); ++i)
        items << m_selection->itemText(i);
    return items;
}

// Leaving the criterion box adds its text to the history; a drop-down opening or the window
// losing the focus is no leaving.
bool Tselectionform::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus-out events count. The drop-down popup and a window switch are excluded, so just
    // opening the list adds nothing.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            addToHistory(m_selection->currentText());
    }
    // Every event, handled or not, still goes on to the base class.
    return QDialog::eventFilter(watched, event);
}

// A click (or moving through a list with the keys) takes the value and its field.
void Tselectionform::connectValueList(QListWidget* list, int fieldId)
{
    // A null item, as when a list is cleared, is ignored. Otherwise the field row becomes the
    // list's field and the criterion text is replaced.
    auto take = [this, fieldId](const QListWidgetItem* item) {
        if (!item)
            return;
        m_liste->setCurrentRow(fieldId);
        m_selection->setEditText(item->text());
    };
    connect(list, &QListWidget::itemClicked, this, take);
    // Current-item changes count only while the list has focus, so SetListItems refilling the list
    // does not overwrite the criterion.
    connect(list, &QListWidget::currentItemChanged, this, [list, take](const QListWidgetItem* current) {
        if (list->hasFocus())
            take(current);
    });
}

void Tselectionform::addToHistory(const QString& text)
{
    // Empty text and an exact, case-sensitive duplicate are skipped, so "Atlas" and "atlas" can
    // both be kept.
    if (text.isEmpty() || m_selection->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    const QStringList items = history();
    // upper_bound needs the history sorted by HistoryLess, which loading and every insertion keep
    // true. With history [Ariane, Delta], "Atlas" goes in at index 1; a text equal to others apart
    // from case goes after them.
    const auto at = std::upper_bound(items.begin(), items.end(), text, HistoryLess);
    // The edit text is saved first because inserting an item can replace it.
    const QString edit = m_selection->currentText();
    m_selection->insertItem(static_cast<int>(at - items.begin()), text);
    keepEditText(edit);
}

void Tselectionform::deleteHistory()
{
    const QString edit = m_selection->currentText();
    // Clearing empties the drop-down only; the typed text is put back, and the emptied history
    // reaches its file at the next save.
    m_selection->clear();
    keepEditText(edit);
}

// Filling the drop-down list moves the edit text to its first item; the text the user sees stays.
void Tselectionform::keepEditText(const QString& text)
{
    // findText gives -1 for text not in the list, which leaves no current item; the text is then
    // shown as typed anyway.
    m_selection->setCurrentIndex(m_selection->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_selection->setEditText(text);
}

void Tselectionform::loadLists()
{
    // The file may hold the history in any order, so it is sorted before insertion; stable_sort
    // keeps entries that differ only in case in their file order.
    QStringList history = ReadList(ListFile(".such"));
    std::stable_sort(history.begin(), history.end(), HistoryLess);
    const QString edit = m_selection->currentText();
    m_selection->addItems(history);
    keepEditText(edit);
    SetListItems(m_lvfamilie, ReadList(ListFile(".lvfam")));
    SetListItems(m_lvmodells, ReadList(ListFile(".lvmodells")));
    SetListItems(m_lvnations, ReadList(ListFile(".lvnations")));
    SetListItems(m_spaceports, ReadList(ListFile(".spaceports")));
    // The orbit list comes from the orbit-mode file, which saveLists does not write back.
    SetListItems(m_orbit, ReadList(RunFolders().orbitModeFile()));
}

void Tselectionform::saveLists() const
{
    // The history saved is the combo box's item list, not its edit text.
    WriteList(ListFile(".such"), history());
    WriteList(ListFile(".lvfam"), ListItems(m_lvfamilie));
    WriteList(ListFile(".lvmodells"), ListItems(m_lvmodells));
    WriteList(ListFile(".lvnations"), ListItems(m_lvnations));
    WriteList(ListFile(".spaceports"), ListItems(m_spaceports));
}

} // namespace skyledger
