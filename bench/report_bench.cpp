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

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace skyledger;

// SKYLEDGER_BENCH_DATA lets the same benchmarks run on another log (for example a scaled one).
fs::path dataFolder()
{
    const char* env = std::getenv("SKYLEDGER_BENCH_DATA");
    return env && *env ? fs::path(env) : fs::path(SKYLEDGER_SAMPLE_DATA);
}

const LaunchTable& benchFullTable()
{
    static const LaunchTable table = [] {
        CollectingSink sink;
        const std::vector<std::string> lines = readTextLines(dataFolder() / "skyledger.txt");
        LaunchTable records = readLaunchLines(lines, sink).records;
        mergeCatalogue(records, Catalogue::load(dataFolder() / "satcat.txt"), sink);
        return records;
    }();
    return table;
}

// A private output folder, removed when the program ends.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "skyledger-report-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw Error("Cannot create a temporary folder in " + fs::temp_directory_path().string());
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

const fs::path& outputFolder()
{
    static const TempFolder folder;
    return folder.path();
}

// Every column, header and footer, the run's own colour state kept apart from the globals.
struct BenchContext {
    TableColors colors;
    RowColorState rowState;
    ReportContext context;
    BenchContext(ColoringMode mode, bool oneEntry)
    {
        colors.mode = mode;
        context.colors = &colors;
        context.rowState = &rowState;
        context.columns.fill(true);
        context.page = {"Launches", true, true};
        context.titles.tableTitle = "All launches";
        context.oneEntryPerLaunch = oneEntry;
        context.numberedTable = true;
        context.includeSuccessStats = true;
        context.folders.html = outputFolder();
    }
};

void tableHtml(benchmark::State& state)
{
    BenchContext bench(fromCode<ColoringMode>(state.range(0)), state.range(1) != 0);
    const fs::path file = outputFolder() / "table.html";
    for (auto _ : state)
        writeLaunchTable(benchFullTable(), file, tableOptions(bench.context), bench.context);
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

void yearPages(benchmark::State& state)
{
    BenchContext bench(fromCode<ColoringMode>(state.range(0)), false);
    const YearPageOptions options{1957, 2020, true, true, true, true};
    const fs::path index = outputFolder() / "years" / "uebersicht.shtml";
    fs::create_directories(index.parent_path());
    for (auto _ : state)
        writeYearPages(benchFullTable(), index, options, bench.context);
}

void tableCsv(benchmark::State& state)
{
    BenchContext bench(ColoringMode::TwoColorsAlternate, false);
    const fs::path file = outputFolder() / "table.csv";
    for (auto _ : state)
        writeTableCsv(benchFullTable(), file, state.range(0) != 0, bench.context);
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
    common(benchmark::RegisterBenchmark("Report/YearPages1957to2020", yearPages)
               ->Arg(toCode(ColoringMode::TwoColorsAlternate))
               ->Arg(toCode(ColoringMode::ColumnColors)));
    common(benchmark::RegisterBenchmark("Report/TableCsv", tableCsv)->Arg(0)->Arg(1));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        // Fail early and plainly when the data are missing, not inside a timed loop.
        if (benchFullTable().empty())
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
