// The picture renderer of skyledger-cli as a module of its own: the command line loads it on the
// first chart picture, so that the commands that draw nothing never map Qt.

#include "cli/chartpngmodule.h"

#include "render/qtchartsink.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<QApplication> g_app;
std::unique_ptr<skyledger::QtChartSink> g_sink;

// The platform's start-up notes (runtime folder, missing plugins) are no news on a terminal.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

extern "C" skyledger::ChartSink* skyledgerPngSink()
{
    // Charts are drawn with Qt; the command line needs no display for that. A program that runs
    // Qt already (the desktop program's tests) keeps its application.
    static int argc = 1;
    static char name[] = "skyledger-cli";
    static char* argv[] = {name, nullptr};
    if (!g_sink) {
        if (!QApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            if (qEnvironmentVariableIsEmpty("SKYLEDGER_QT_MESSAGES"))
                qInstallMessageHandler(quietMessages);
            g_app = std::make_unique<QApplication>(argc, argv);
        }
        g_sink = std::make_unique<skyledger::QtChartSink>();
    }
    return g_sink.get();
}

extern "C" void skyledgerEndPngSink()
{
    g_sink.reset();
    g_app.reset();
}
