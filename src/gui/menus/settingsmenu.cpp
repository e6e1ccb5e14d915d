/*
 * Connects the settings commands to their dialogs and passes setting changes on to others through
 * the class's own notifications. The delimiters, folders and chart settings dialogs open modeless,
 * while the colour, visible columns and frame text dialogs are modal. The toggled signal of each
 * toggle key goes to outputFlagsChanged, and column width adjustment goes to
 * adjustColumnWidthsRequested.
 */
#include "menus/settingsmenu.h"

#include "dialogs/chartsettingsdialog.h"
#include "dialogs/delimitersdialog.h"
#include "dialogs/foldersdialog.h"
#include "dialogs/frametextsdialog.h"
#include "dialogs/tablecolorsdialog.h"
#include "dialogs/visiblecolumnsdialog.h"
#include "guihelpers.h"
#include "render/qtext.h"
#include "session/runsettings.h"

#include <QAction>
#include <QMenu>

namespace skyledger {

namespace {

// raise brings an already open dialog to the front when the command is chosen again.
void showModeless(QDialog* dialog)
{
    dialog->show();
    dialog->raise();
}

} // namespace

SettingsMenu::SettingsMenu(CommandHost& host) : m_host(host)
{
    connect(host.command("SetDelimiters"), &QAction::triggered, this,
            [this] { showModeless(m_host.dialogs().delimiters); });
    connect(host.command("TableColors"), &QAction::triggered, this, [this] { m_host.dialogs().tableColors->exec(); });
    connect(host.command("Folders"), &QAction::triggered, this, [this] { showModeless(m_host.dialogs().folders); });
    connect(host.command("HTMLSettings"), &QAction::triggered, this, &SettingsMenu::editFrameTexts);
    connect(host.command("ChartColors1"), &QAction::triggered, this,
            [this] { showModeless(m_host.dialogs().chartSettings); });
    connect(host.command("VisibleColumns"), &QAction::triggered, this, &SettingsMenu::chooseVisibleColumns);
    for (const SettingKey& toggle : kToggleKeys)
        connect(host.command(toggle.key), &QAction::toggled, this, &SettingsMenu::outputFlagsChanged);
    connect(host.command("AdjustColumnWidth"), &QAction::triggered, this, &SettingsMenu::adjustColumnWidthsRequested);
}

void SettingsMenu::editFrameTexts()
{
    HtmlFrameTexts& frame = m_host.session().settings().frame;
    // The dialog starts from the current frame texts. Its result is written back even when it is
    // closed without accepting, since the result of exec is ignored.
    FrameTextsDialog dialog(m_host.session().folders(), frame, m_host.window());
    dialog.exec();
    frame = dialog.texts();
}

void SettingsMenu::chooseVisibleColumns()
{
    m_host.dialogs().visibleColumns->exec();
    // Emitted after every close of the dialog, accepted or not.
    emit visibleColumnsChanged();
}

} // namespace skyledger
