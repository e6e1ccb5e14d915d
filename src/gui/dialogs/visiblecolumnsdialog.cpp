/*
 * Shows one checkable line per record field and keeps each check state under
 * kVisibleColumnsSection in the settings file named by the stored folders. The constructor reads
 * the states, with visible as the default. The destructor writes them back however the dialog
 * closed. isVisibleColumn answers from the list as it stands.
 */
#include "settingsfile.h"
#include "dialogs/visiblecolumnsdialog.h"

#include "binding/widgets.h"
#include "render/qtext.h"
#include "settings/inifile.h"
#include "settings/visiblecolumns.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace skyledger {

// The folders are held by value, so the settings path is still at hand in the destructor.
VisibleColumnsDialog::VisibleColumnsDialog(const Folders& folders, Language language, QWidget* parent)
    : QDialog(parent), m_folders(folders), m_fields(new CheckListBox(this))
{
    setObjectName(fromCp(kVisibleColumnsDialogName));
    setWindowTitle(QStringLiteral("Sichtbare Spalten w\u00e4hlen"));
    setModal(true);
    m_fields->setObjectName(fromCp(kVisibleColumnListName));
    QStringList headings;
    for (int id = 0; id < kFieldCount; ++id)
        headings << fromCp(fieldHeading(fieldAt(id), language));
    m_fields->setItems(headings, true);
    const IniFile ini(m_folders.settingsFile());
    for (int id = 0; id < kFieldCount; ++id)
        m_fields->setItemChecked(id, ini.readBool(kVisibleColumnsSection, visibleColumnKey(id), true));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* all = buttons->addButton(tr("Alle"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // "Alle" checks every line without closing the dialog.
    connect(all, &QPushButton::clicked, this, [this] {
        for (int id = 0; id < m_fields->count(); ++id)
            m_fields->setItemChecked(id, true);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fields);
    layout->addWidget(buttons);
    resize(320, 520);
}

VisibleColumnsDialog::~VisibleColumnsDialog()
{
    // The states are written on destruction, not on OK, and there is no cancel button, so every
    // change is kept.
    IniFile ini(m_folders.settingsFile());
    for (int id = 0; id < m_fields->count(); ++id)
        ini.writeBool(kVisibleColumnsSection, visibleColumnKey(id), m_fields->isItemChecked(id));
    saveSettingsQuietly(ini);
}

bool VisibleColumnsDialog::isVisibleColumn(int fieldId) const
{
    // fieldId indexes the list directly, so it must lie in 0..kFieldCount-1.
    return m_fields->isItemChecked(fieldId);
}

} // namespace skyledger
