#include "dialogs/splashscreen.h"
#include "render/qtext.h"
#include "settings/folders.h"
#include "mainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStyleFactory>

#include <cstring>

int main(int argc, char** argv)
{
    using namespace skyledger;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skyledger"));
    QApplication::setApplicationDisplayName(QStringLiteral("Skyledger Converter"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Folders first, before any window exists; --home DIR as for the command line.
    std::optional<fs::path> home;
    const QStringList args = QApplication::arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--home")); i >= 0 && i + 1 < args.size())
        home = toPath(args[i + 1]);
    Folders folders;
    try {
        folders = determineFolders(home);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), fromCp(e.what()));
        return 1;
    }
    FormatSettings format = getFormatSettings();
    format.decimalSeparator = QLocale().decimalPoint().at(0).toLatin1();
    if (format.decimalSeparator == 0)
        format.decimalSeparator = '.';
    setFormatSettings(format);

    auto* splash = new SplashScreen;
    splash->setMessage(QStringLiteral("Starting Skyledger\nPlase Wait ..."));

    Session session(folders);
    MainWindow window(session);
    window.createDialogs();
    window.show();
    splash->markDone();
    return QApplication::exec();
}
