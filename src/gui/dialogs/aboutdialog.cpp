/*
 * Builds the about box: a heading, the version taken from SKYLEDGER_VERSION, the help site, and
 * the executable file's modification time shown as its date. It also adds an OK button and a
 * Homepage button that opens the site through the desktop's URL handler. The window title and the
 * date label switch to German when the default locale's language is German.
 */
#include "dialogs/aboutdialog.h"

#include "guihelpers.h"
#include "render/qtext.h"
#include "settings/hosts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace skyledger {

QString AboutDialog::versionText()
{
    const QStringList parts = QString::fromLatin1(SKYLEDGER_VERSION).split(QLatin1Char('.'));
    const QString build = parts.size() > 3 ? parts[3] : QStringLiteral("0");
    return QStringList(parts.mid(0, 3)).join(QLatin1Char('.')) + QStringLiteral(" Build: ") + build;
}

AboutDialog::AboutDialog(const QString& helpSite, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("infodialog"));
    const bool german = QLocale().language() == QLocale::German;
    setWindowTitle((german ? QStringLiteral("Info \u00fcber ") : QStringLiteral("Info about ")) + programTitle());

    const QString site = helpSite;
    auto* title = new QLabel(QStringLiteral("<h2>Skyledger</h2>"), this);
    auto* version = new QLabel(QStringLiteral("Version : ") + versionText() + QStringLiteral(" (64 Bit)"), this);
    auto* homepage =
        new QLabel(QStringLiteral("Homepage: ") + (site.isEmpty() ? tr("(no help site set)") : site), this);
    // The executable's last-modified time, not the time it was compiled. It is formatted in the
    // default locale's short form.
    const QDateTime built = QFileInfo(QApplication::applicationFilePath()).lastModified();
    auto* date = new QLabel((german ? QStringLiteral("vom ") : QStringLiteral("from : ")) +
                                QLocale().toString(built, QLocale::ShortFormat),
                            this);
    version->setObjectName(QStringLiteral("Versionlabel"));
    homepage->setObjectName(QStringLiteral("Homepagelabel"));
    date->setObjectName(QStringLiteral("Datumlabel"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton* home = buttons->addButton(QStringLiteral("&Homepage"), QDialogButtonBox::ActionRole);
    // With no site set, the button is disabled. Its tooltip names the settings section and key
    // where the site is set.
    home->setEnabled(!site.isEmpty());
    home->setToolTip(tr("Set the help site in the settings file (%1, %2)")
                         .arg(fromCp(kHelpSiteKey.section), fromCp(kHelpSiteKey.key)));
    // The site is captured by value, so the lambda holds its own QString copy.
    connect(home, &QPushButton::clicked, this, [site] { QDesktopServices::openUrl(QUrl(site)); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {title, version, homepage, date})
        layout->addWidget(label);
    layout->addWidget(buttons);
}

} // namespace skyledger
