/*
 * The program's entry point. It parses the start options and answers errors, --version and --help
 * on the console before any GUI exists. It then creates the QApplication, settles the folders and
 * the decimal separator, shows the splash screen, builds the session and main window, creates the
 * dialogs, applies a run language and shows the window. Finally it runs the event loop.
 */
#include "dialogs/splashscreen.h"
#include "guihelpers.h"
#include "help.h"
#include "render/qtext.h"
#include "settings/folders.h"
#include "mainwindow.h"
#include "startoptions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace skyledger;
    // --help and --version answer before Qt looks for a display.
    const StartOptions options = parseStartOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Bad options end the program with exit code 2 and a hint on stderr.
    if (!options.error.empty()) {
        std::fprintf(stderr, "skyledger: %s\nTry skyledger --help.\n", options.error.c_str());
        return 2;
    }
    if (options.version) {
        std::fputs(versionLine().c_str(), stdout);
        return 0;
    }
    if (options.help) {
        // applicationDirPath needs an application object; a QCoreApplication gives one without a
        // display.
        const QCoreApplication core(argc, argv); // for the program's folder only
        const std::optional<QString> manual = localHelpPage();
        std::fputs(startHelpText().c_str(), stdout);
        std::printf("\nManual: %s\n", manual ? qPrintable(*manual) : "not found beside the program");
        return 0;
    }

    QApplication app(argc, argv);
    configureApplication();

    // Folders first, before any window exists; --home DIR as for the command line.
    Folders folders;
    try {
        folders = determineFolders(options.home);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, programTitle(), fromCp(e.what()));
        return 1;
    }
    FormatSettings format = getFormatSettings();
    // The separator is the locale's first decimal character; toLatin1 gives 0 for a character
    // outside Latin-1, hence the fallback to '.'.
    format.decimalSeparator = QLocale().decimalPoint().at(0).toLatin1();
    if (format.decimalSeparator == 0)
        format.decimalSeparator = '.';
    setFormatSettings(format);

    auto* splash = new SplashScreen;
    splash->setMessage(QStringLiteral("Starting Skyledger\nPlase Wait ..."));

    Session session(folders);
    MainWindow window(session);
    // createDialogs must run before the window is shown and before any output command, because it
    // fills the output services.
    window.createDialogs();
    if (options.language)
        window.setRunLanguage(*options.language);
    window.showRestored();
    splash->markDone();
    return QApplication::exec();
}
