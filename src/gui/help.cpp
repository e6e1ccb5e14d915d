#include "help.h"

#include "render/qtext.h"
#include "settings/hosts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QUrl>

namespace skyledger {

void openHelpPage(const fs::path& settingsFile, const QString& path)
{
    const QString site = fromCp(hostSetting(IniFile(settingsFile), kHelpSiteKey));
    if (!site.isEmpty()) {
        QDesktopServices::openUrl(QUrl(site + path));
        return;
    }
    const QString local = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/index.html"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

QDialogButtonBox* okCancelHelpButtons(QDialog* dialog, const fs::path& settingsFile, const QString& cancel,
                                      const QString& help, const QString& helpPath, const std::function<void()>& onOk)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QObject::tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    QPushButton* helpButton = buttons->addButton(help, QDialogButtonBox::HelpRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, onOk);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(helpButton, &QPushButton::clicked, dialog,
                     [settingsFile, helpPath] { openHelpPage(settingsFile, helpPath); });
    return buttons;
}

} // namespace skyledger
