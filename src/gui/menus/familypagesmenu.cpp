/*
 * Adds the command that writes one HTML page per launcher family. It asks for page settings in a
 * dialog and confirms the export choice. It then calls launcherFamilyPages while a BatchControls
 * object turns off the menu bar and tool bars and adds a Cancel button to the status line. The
 * progress callback shows each page in the status line and processes events so Cancel can be
 * clicked, then tells the writer whether to go on. Afterwards the selection is shown again, and
 * after a successful run each note of the result appears in a message box.
 */
#include "menus/familypagesmenu.h"

#include "dialogs/familystatsdialog.h"
#include "guihelpers.h"
#include "menus/outputdialogs.h"
#include "render/qtext.h"
#include "session/familypages.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <memory>

namespace skyledger {

namespace {

// While the pages are written the window repaints and the cancel button in the status line
// answers; menus and tool bars are off, so no second command runs in between.
class BatchControls {
public:
    explicit BatchControls(QWidget* window) : m_window(qobject_cast<QMainWindow*>(window))
    {
        // If the window is not a QMainWindow, nothing is disabled, no button is added and
        // cancelled() stays false.
        if (!m_window)
            return;
        m_bars.push_back(m_window->menuBar());
        for (QToolBar* bar : m_window->findChildren<QToolBar*>())
            m_bars.push_back(bar);
        for (QWidget* bar : m_bars)
            bar->setEnabled(false);
        m_cancel = new QPushButton(QCoreApplication::translate("FamilyPagesMenu", "Cancel"), m_window);
        m_window->statusBar()->addPermanentWidget(m_cancel);
        // The lambda holds this; the destructor deletes the button, which ends the connection
        // before this object goes away.
        QObject::connect(m_cancel, &QPushButton::clicked, [this] { m_cancelled = true; });
    }
    ~BatchControls()
    {
        for (QWidget* bar : m_bars)
            bar->setEnabled(true);
        delete m_cancel;
    }
    // Copies are forbidden because a copy would share the button and the bars, while the click
    // lambda still points at the original.
    BatchControls(const BatchControls&) = delete;
    BatchControls& operator=(const BatchControls&) = delete;

    bool cancelled() const { return m_cancelled; }

private:
    QMainWindow* m_window;
    std::vector<QWidget*> m_bars;
    QPushButton* m_cancel = nullptr;
    bool m_cancelled = false;
};

} // namespace

FamilyPagesMenu::FamilyPagesMenu(CommandHost& host) : m_host(host)
{
    QAction* action = host.command("LauncherFamilyStatscomplete");
    action->setStatusTip(tr("Makes an HTML Page for every Launcher Family"));
    connect(action, &QAction::triggered, this, &FamilyPagesMenu::familyPages);
}

void FamilyPagesMenu::familyPages()
{
    m_host.collectReportSettings();
    FamilyPagesOptions options;
    {
        FamilyStatsDialog dialog(m_host.session().folders(), m_host.session().settings().folders.html, m_host.window());
        if (dialog.exec() != QDialog::Accepted)
            return;
        options.settings = dialog.settings();
    }
    if (!confirmExportChoice(m_host))
        return;
    m_host.collectReportSettings();
    BatchControls controls(m_host.window());
    // Returning false once Cancel has been clicked asks the page writer to stop.
    options.progress = [this, &controls](const fs::path& page) {
        m_host.showStatus(fromCp(kWriteFileStatus) + fromPath(page));
        QApplication::processEvents();
        return !controls.cancelled();
    };
    CommandResult result;
    const bool done = m_host.run([&] { result = launcherFamilyPages(m_host.session(), options, m_host.services()); });
    // This runs whether or not the run succeeded.
    m_host.showSelection();
    // The notes are shown only on success; otherwise the result keeps its default value.
    if (done)
        for (const std::string& note : result.notes)
            QMessageBox::information(m_host.window(), programTitle(), fromCp(note));
}

} // namespace skyledger
