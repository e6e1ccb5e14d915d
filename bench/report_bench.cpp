// Speed of the report writers on the 2020 launch log: the whole table as one HTML page and as
// CSV, and the year pages 1957 to 2020 with their index. Wall-clock medians in milliseconds.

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
fs::path DataFolder()
{
    const char* env = std::getenv("SKYLEDGER_BENCH_DATA");
    return env && *env ? fs::path(env) : fs::path(SKYLEDGER_SAMPLE_DATA);
}

const Satzarray& FullTable()
{
    static const Satzarray table = [] {
        CollectingSink sink;
        const std::vector<std::string> lines = ReadTextLines(DataFolder() / "skyledger.txt");
        Satzarray records = ReadLaunchLines(lines, sink).records;
        MergeCatalogue(records, Catalogue::Load(DataFolder() / "satcat.txt"), sink);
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

const fs::path& OutputFolder()
{
    static const TempFolder folder;
    return folder.path();
}

// Every column, header and footer, the run's own colour state kept apart from the globals.
struct BenchContext {
    TableColors colors;
    RowColorState rowState;
    ReportContext context;
    BenchContext(int mode, bool oneEntry)
    {
        colors.mode = mode;
        context.colors = &colors;
        context.rowState = &rowState;
        context.columns.fill(true);
        context.page = {"Launches", true, true};
        context.titles.Title = "All launches";
        context.oneEntryPerLaunch = oneEntry;
        context.numberedTable = true;
        context.includeSuccessStats = true;
        context.folders.html = OutputFolder();
    }
};

void TableHtml(benchmark::State& state)
{
    BenchContext bench(static_cast<int>(state.range(0)), state.range(1) != 0);
    const fs::path file = OutputFolder() / "table.html";
    for (auto _ : state)
        WriteLaunchTable(FullTable(), file, TableOptions(bench.context), bench.context);
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

void YearPages(benchmark::State& state)
{
    BenchContext bench(static_cast<int>(state.range(0)), false);
    const YearPageOptions options{1957, 2020, true, true, true, true};
    const fs::path index = OutputFolder() / "years" / "uebersicht.shtml";
    fs::create_directories(index.parent_path());
    for (auto _ : state)
        WriteYearPages(FullTable(), index, options, bench.context);
}

void TableCsv(benchmark::State& state)
{
    BenchContext bench(TwoColorsAlternate, false);
    const fs::path file = OutputFolder() / "table.csv";
    for (auto _ : state)
        WriteTableCsv(FullTable(), file, state.range(0) != 0, bench.context);
}

constexpr int kRepetitions = 15;

void Register()
{
    const auto common = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.1)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    };
    // Arguments: colouring mode, one entry per launch.
    common(benchmark::RegisterBenchmark("Report/TableHtml", TableHtml)
               ->Args({TwoColorsAlternate, 0})
               ->Args({TwoColorsAlternate, 1})
               ->Args({ColumnColors, 0}));
    common(benchmark::RegisterBenchmark("Report/YearPages1957to2020", YearPages)
               ->Arg(TwoColorsAlternate)
               ->Arg(ColumnColors));
    common(benchmark::RegisterBenchmark("Report/TableCsv", TableCsv)->Arg(0)->Arg(1));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        // Fail early and plainly when the data are missing, not inside a timed loop.
        if (FullTable().empty())
            throw Error("no records in " + DataFolder().string());
    } catch (const std::exception& e) {
        std::cerr << "report_bench: " << e.what() << '\n';
        return 1;
    }
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
