/*
 * Reads the desktop program's own switches from the argument list, builds the help and version
 * texts, and sets the application's name, icon and Fusion style. Parsing stops at the first error
 * and returns the options read so far with error set. --home and --lang consume the next argument.
 */
#include "startoptions.h"

#include "help.h"

#include <QApplication>
#include <QStyleFactory>

namespace skyledger {

StartOptions parseStartOptions(const std::vector<std::string>& args)
{
    StartOptions o;
    // fail stores the message and returns a copy of o, so each error return ends parsing right
    // there.
    const auto fail = [&o](std::string message) {
        o.error = std::move(message);
        return o;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--home") {
            if (!hasValue)
                return fail("--home needs a folder");
            o.home = fs::path(args[++i]);
        } else if (a == "--lang") {
            // --lang accepts exactly en or de: "--lang fr" and a trailing "--lang" both fail.
            if (!hasValue || (args[i + 1] != "en" && args[i + 1] != "de"))
                return fail("--lang takes en or de");
            o.language = args[++i] == "de" ? Language::German : Language::English;
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            return fail("unknown option " + a);
        }
    }
    return o;
}

std::string startHelpText()
{
    return "Usage: skyledger [--home DIR] [--lang en|de]\n"
           "The desktop program of Skyledger: tables, reports and charts of the launch log.\n"
           "\n"
           "  --home DIR     the common folder (settings, launch.ldbf, satcat.txt); also\n"
           "                 SKYLEDGER_HOME; default $XDG_DATA_HOME/Tarnwerk/skyledger\n"
           "  --lang en|de   output language of headings and reports for this run\n"
           "                 (\"Output in German\" in the Settings menu)\n"
           "  --help         this text\n"
           "  --version      the version\n"
           "\n"
           "The command line skyledger-cli runs the same commands without windows.\n";
}

std::string versionLine()
{
    return std::string("skyledger ") + SKYLEDGER_VERSION + "\n";
}

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("skyledger"));
    QGuiApplication::setDesktopFileName(QStringLiteral("skyledger"));
    QApplication::setWindowIcon(applicationIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace skyledger
