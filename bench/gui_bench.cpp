// The table view's fill and the program's start, on the 2020 sample data, offscreen.
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "io/recordfile.h"
#include "render/qtext.h"
#include "mainwindow.h"

#include <QApplication>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace skyledger;

namespace {

// Set once by prepareHome before registration and shared by both benchmarks.
fs::path g_home;
Folders g_folders;

void prepareHome()
{
    char pattern[] = "/tmp/skyledger-guibench-XXXXXX";
    // The char array becomes a path at once, while pattern is still in scope.
    g_home = ::mkdtemp(pattern);
    g_folders = determineFolders(g_home);
    const fs::path data = SKYLEDGER_SAMPLE_DATA;
    CollectingSink sink;
    LaunchLogResult read = readLaunchLines(readTextLineViews(data / "skyledger.txt").lines, sink);
    mergeCatalogue(read.records, Catalogue::load(data / "satcat.txt"), sink);
    // Each Session below is given these same folders, and the merged sample table is saved there
    // as their record file.
    saveRecordFile(g_folders.recordFile(), read.records);
}

void fillTableWithWidths(benchmark::State& state)
{
    // The session and window are built once outside the loop, so only fillTable is timed. The row
    // counter reads the selection after the last round.
    Session session(g_folders);
    MainWindow window(session);
    window.createDialogs();
    for (auto _ : state)
        window.fillTable(session.currentSnapshot());
    state.counters["rows"] = static_cast<double>(session.currentSelection().size());
}

// From the folders being set to a shown, filled window: what the user waits for after the
// process has started.
void startToFilledTable(benchmark::State& state)
{
    // Construction, showing and destruction all fall inside each iteration, so every round is a
    // full start.
    for (auto _ : state) {
        Session session(g_folders);
        MainWindow window(session);
        window.createDialogs();
        window.show();
        // processEvents lets the show and any queued work run before the round ends.
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.statusText());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // This must be set before QApplication is constructed, because the platform plugin is chosen
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    prepareHome();
    benchmark::RegisterBenchmark("Gui/FillTableWithWidths", fillTableWithWidths)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    // Iterations(1) makes each of the seven repetitions exactly one start rather than a timed
    // batch.
    benchmark::RegisterBenchmark("Gui/StartToFilledTable", startToFilledTable)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
    // QApplication has already taken the arguments it knows from argc and argv, so the benchmark
    // library parses the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The error_code form keeps cleanup from throwing. A failed removal leaves the folder in /tmp.
    std::error_code ec;
    fs::remove_all(g_home, ec);
    return 0;
}
