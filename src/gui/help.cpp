#include "help.h"

#include "qtext.h"
#include "settings/inifile.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace skyledger {

QString HelpSite()
{
    const IniFile ini(SettingsFilePath());
    QString site = FromCp(ini.readString("Einstellungen", "HelpSite", ""));
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

void OpenHelpPage(const QString& path)
{
    const QString site = HelpSite();
    if (!site.isEmpty()) {
        QDesktopServices::openUrl(QUrl(site + path));
        return;
    }
    const QString local = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/index.html"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

} // namespace skyledger
