// Speed of the report writers on the 2020 launch log: the whole table as one HTML page and as
// CSV, and the year pages 1957 to 2020 with their index. Wall-clock medians in milliseconds.

#include "base/codes.h"
#include "base/errors.h"
#include "base/files.h"
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "report/csvwriter.h"
#include "report/launchtable.h"
#include "report/yearpages.h"

#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace skyledger;
using benchsupport::dataFolder;
using benchsupport::fullTable;
using benchsupport::outputFolder;

// Every column, header and footer, the run's own colour state kept apart from the globals.
struct BenchContext {
    // Owned here and pointed to from context, so they live exactly as long as the run that uses
    // them.
    TableColors colors;
    RowColorState rowState;
    ReportContext context;
    BenchContext(ColoringMode mode, bool oneEntry)
    {
        // The colouring mode is the only colour setting taken from the benchmark arguments. The
        // others keep their defaults.
        colors.mode = mode;
        context.colors = &colors;
        context.rowState = &rowState;
        // Every column of the table is switched on, so all of them are written.
        context.columns.fill(true);
        context.page = {"Launches", true, true};
        context.titles.tableTitle = "All launches";
        // The second argument chooses between one row per launch and the normal layout.
        context.oneEntryPerLaunch = oneEntry;
        context.numberedTable = true;
        context.includeSuccessStats = true;
        context.folders.html = outputFolder();
    }
};

void tableHtml(benchmark::State& state)
{
    // range(0) carries the colouring mode as its integer code, which fromCode turns back into the
    // enum. A nonzero range(1) means one entry per launch.
    BenchContext bench(fromCode<ColoringMode>(state.range(0)), state.range(1) != 0);
    const fs::path file = outputFolder() / "table.html";
    for (auto _ : state)
        writeLaunchTable(fullTable(), file, tableOptions(bench.context), bench.context);
    // The size is read from the last page written, not summed over rounds.
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

void yearPages(benchmark::State& state)
{
    BenchContext bench(fromCode<ColoringMode>(state.range(0)), false);
    // Covers every year from 1957 to 2020, with the four remaining flags all on.
    const YearPageOptions options{1957, 2020, true, true, true, true};
    const fs::path index = outputFolder() / "years" / "uebersicht.shtml";
    // The years folder is made once, before the timed loop. create_directories does nothing when
    // the folder already exists.
    fs::create_directories(index.parent_path());
    for (auto _ : state)
        writeYearPages(fullTable(), index, options, bench.context);
}

void tableCsv(benchmark::State& state)
{
    // Colouring is fixed here. Only range(0) varies, passed as the third argument, so the two runs
    // differ in that flag alone.
    BenchContext bench(ColoringMode::TwoColorsAlternate, false);
    const fs::path file = outputFolder() / "table.csv";
    for (auto _ : state)
        writeTableCsv(fullTable(), file, state.range(0) != 0, bench.context);
}

constexpr int kRepetitions = 15;

void registerBenchmarks()
{
    const auto common = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.1)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    };
    // Arguments: colouring mode, one entry per launch.
    common(benchmark::RegisterBenchmark("Report/TableHtml", tableHtml)
               ->Args({toCode(ColoringMode::TwoColorsAlternate), 0})
               ->Args({toCode(ColoringMode::TwoColorsAlternate), 1})
               ->Args({toCode(ColoringMode::ColumnColors), 0}));
    // Each Arg is a separate run, one per colouring mode.
    common(benchmark::RegisterBenchmark("Report/YearPages1957to2020", yearPages)
               ->Arg(toCode(ColoringMode::TwoColorsAlternate))
               ->Arg(toCode(ColoringMode::ColumnColors)));
    // Arg(0) and Arg(1) time the CSV with that flag off and on.
    common(benchmark::RegisterBenchmark("Report/TableCsv", tableCsv)->Arg(0)->Arg(1));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // fullTable may throw while reading, or return an empty table, which is turned into an error
    // here. Both end with a message and exit code 1 before any benchmark is registered.
    try {
        // Fail early and plainly when the data are missing, not inside a timed loop.
        if (fullTable().empty())
            throw Error("no records in " + dataFolder().string());
    } catch (const std::exception& e) {
        std::cerr << "report_bench: " << e.what() << '\n';
        return 1;
    }
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
