#include "help.h"

#include "qtext.h"
#include "settings/inifile.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QUrl>

namespace skyledger {

QString helpSite()
{
    const IniFile ini(settingsFilePath());
    QString site = fromCp(ini.readString("Einstellungen", "HelpSite", ""));
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

void openHelpPage(const QString& path)
{
    const QString site = helpSite();
    if (!site.isEmpty()) {
        QDesktopServices::openUrl(QUrl(site + path));
        return;
    }
    const QString local = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/index.html"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

QDialogButtonBox* okCancelHelpButtons(QDialog* dialog, const QString& cancel, const QString& help,
                                      const QString& helpPath, const std::function<void()>& onOk)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QObject::tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    QPushButton* helpButton = buttons->addButton(help, QDialogButtonBox::HelpRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, onOk);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(helpButton, &QPushButton::clicked, dialog, [helpPath] { openHelpPage(helpPath); });
    return buttons;
}

} // namespace skyledger
