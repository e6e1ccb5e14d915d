/*
 * Shows one checkable line per record field and keeps each check state in the settings file under
 * "Spalten", one key per field index. The constructor reads the states, with visible as the
 * default. The destructor writes them back whichever way the dialog closed. isVisibleColumn
 * answers from the list as it stands.
 */
#include "dialogs/tspaltenselectformular.h"

#include "binding/widgets.h"
#include "qtext.h"
#include "settings/inifile.h"
#include "settingsfile.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace skyledger {

namespace {
std::string VisibleKey(int i)
{
    // Field index 3 gives the key "Sichtbar3".
    return "Sichtbar" + std::to_string(i);
}
} // namespace

TSpaltenselectFormular::TSpaltenselectFormular(Language language, QWidget* parent)
    : QDialog(parent), m_liste(new CheckListBox(this))
{
    setObjectName(QStringLiteral("SpaltenselectFormular"));
    setWindowTitle(QStringLiteral("Sichtbare Spalten w\u00e4hlen"));
    setModal(true);
    m_liste->setObjectName(QStringLiteral("Liste"));
    QStringList headings;
    // Line index equals field id, which isVisibleColumn and the stored keys both rely on.
    for (int id = 0; id < kFieldCount; ++id)
        headings << FromCp(FieldHeading(id, language));
    m_liste->setItems(headings, true);
    const IniFile ini(SettingsFilePath());
    for (int id = 0; id < kFieldCount; ++id)
        m_liste->setItemChecked(id, ini.readBool("Spalten", VisibleKey(id), true));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* all = buttons->addButton(tr("Alle"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // "Alle" checks every line but leaves the dialog open.
    connect(all, &QPushButton::clicked, this, [this] {
        for (int id = 0; id < m_liste->count(); ++id)
            m_liste->setItemChecked(id, true);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_liste);
    layout->addWidget(buttons);
    resize(320, 520);
}

TSpaltenselectFormular::~TSpaltenselectFormular()
{
    // Writing happens on destruction, not on OK, so every change made in the dialog is kept.
    IniFile ini(SettingsFilePath());
    for (int id = 0; id < m_liste->count(); ++id)
        ini.writeBool("Spalten", VisibleKey(id), m_liste->isItemChecked(id));
    SaveSettingsQuietly(ini);
}

bool TSpaltenselectFormular::isVisibleColumn(int fieldId) const
{
    // fieldId indexes the list directly, so it must lie in 0..kFieldCount-1.
    return m_liste->isItemChecked(fieldId);
}

} // namespace skyledger
