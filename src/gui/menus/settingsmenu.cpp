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

void showModeless(QDialog* dialog)
{
    dialog->show();
    dialog->raise();
}

} // namespace

SettingsMenu::SettingsMenu(CommandHost& host, QMenu* settings) : m_host(host)
{
    connect(host.addCommand(settings, tr("Set &Delimiters...."), "SetDelimiters"), &QAction::triggered, this,
            [this] { showModeless(m_host.dialogs().delimiters); });
    connect(host.addCommand(settings, tr("&Table Colors"), "TableColors"), &QAction::triggered, this,
            [this] { m_host.dialogs().tableColors->exec(); });
    connect(host.addCommand(settings, tr("&Folders...."), "Folders"), &QAction::triggered, this,
            [this] { showModeless(m_host.dialogs().folders); });
    connect(host.addCommand(settings, tr("HTML Settings...."), "HTMLSettings"), &QAction::triggered, this,
            &SettingsMenu::editFrameTexts);
    connect(host.addCommand(settings, tr("Chart Settings ..."), "ChartColors1"), &QAction::triggered, this,
            [this] { showModeless(m_host.dialogs().chartSettings); });
    connect(host.addCommand(settings, tr("Visible Columns"), "VisibleColumns"), &QAction::triggered, this,
            &SettingsMenu::chooseVisibleColumns);
    settings->addSeparator();
    const QString captions[] = {
        tr("Output in &German"),
        tr("&Copy also in Clipboard"),
        tr("Launch Applikation/Browser"),
        tr("Export: &Include Success Stats"),
        tr("Export: One Entry per Launch"),
        tr("Summary/Export: Number of Satellites/Launch"),
        tr("Short Skyledger"),
        tr("Numbered Table"),
    };
    static_assert(std::size(captions) == kToggleKeys.size());
    for (std::size_t i = 0; i < kToggleKeys.size(); ++i)
        connect(addToggle(host.window(), settings, captions[i], fromCp(kToggleKeys[i].key)), &QAction::toggled, this,
                &SettingsMenu::outputFlagsChanged);
    settings->addSeparator();
    connect(host.addCommand(settings, tr("Adjust Column Width"), "AdjustColumnWidth"), &QAction::triggered, this,
            &SettingsMenu::adjustColumnWidthsRequested);
}

void SettingsMenu::editFrameTexts()
{
    HtmlFrameTexts& frame = m_host.session().settings().frame;
    FrameTextsDialog dialog(m_host.session().folders(), frame, m_host.window());
    dialog.exec();
    frame = dialog.texts();
}

void SettingsMenu::chooseVisibleColumns()
{
    m_host.dialogs().visibleColumns->exec();
    emit visibleColumnsChanged();
}

} // namespace skyledger
