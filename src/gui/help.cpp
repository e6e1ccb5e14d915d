/*
 * Finds and opens help pages, and builds the program icon and a dialog's OK, cancel and help row.
 * openHelpPage prefers the help site from the settings file, opening the site text with the page
 * path appended. Without a site it falls back to the bundled local start page, which ignores the
 * path. Each failure shows a warning box and returns false. The help button made by
 * okCancelHelpButtons calls openHelpPage with the path it captured.
 */
#include "help.h"

#include "guihelpers.h"
#include "render/qtext.h"
#include "settings/hosts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

// Resources of a static library are registered by hand, outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(skyledger);
}

namespace skyledger {

std::optional<QString> localHelpPage()
{
    // The candidates are checked in order, and the first one that is an existing file wins.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        programFolder.filePath(QStringLiteral("help/index.html")),
        programFolder.filePath(QStringLiteral(SKYLEDGER_INSTALLED_HELP) + QStringLiteral("/index.html")),
    };
    for (const QString& page : candidates)
        if (QFileInfo(page).isFile())
            return QDir::cleanPath(page);
    return std::nullopt;
}

bool openHelpPage(const fs::path& settingsFile, const QString& path)
{
    QWidget* parent = QApplication::activeWindow();
    // The site is read from the settings file on every call, so a changed setting applies to the
    // next help request.
    const QString site = fromCp(hostSetting(IniFile(settingsFile), kHelpSiteKey));
    if (!site.isEmpty()) {
        // The path is appended as is: the site text is followed directly by a path such as
        // "/skyledger-html-titles.shtml".
        if (QDesktopServices::openUrl(QUrl(site + path)))
            return true;
        QMessageBox::warning(parent, programTitle(),
                             QObject::tr("No program could open the help page\n%1").arg(site + path));
        return false;
    }
    // The local fallback always opens the start page; the requested path is not used.
    const std::optional<QString> local = localHelpPage();
    if (!local) {
        QMessageBox::warning(
            parent, programTitle(),
            QObject::tr("The help page was not found; it belongs in\n%1")
                .arg(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/index.html"))));
        return false;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(*local)))
        return true;
    QMessageBox::warning(parent, programTitle(),
                         QObject::tr("No program could open the help page. Open it in a web browser:\n%1").arg(*local));
    return false;
}

QIcon applicationIcon()
{
    // The resources are registered before any ":/icons/..." file is read.
    initResources();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

QDialogButtonBox* okCancelHelpButtons(QDialog* dialog, const fs::path& settingsFile, const QString& cancel,
                                      const QString& help, const QString& helpPath, const std::function<void()>& onOk)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QObject::tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    QPushButton* helpButton = buttons->addButton(help, QDialogButtonBox::HelpRole);
    // onOk is connected with the dialog as context, so the connection ends with the dialog. onOk
    // must close the dialog itself.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, onOk);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(helpButton, &QPushButton::clicked, dialog,
                     [settingsFile, helpPath] { openHelpPage(settingsFile, helpPath); });
    return buttons;
}

} // namespace skyledger
