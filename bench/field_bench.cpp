// Speed of the summaries by field on the 2020 launch log: each page of the full table without
// pictures (aim: at most 100 ms), the two CSV files and the row computations alone. Wall-clock
// medians in milliseconds.

#include "base/errors.h"
#include "base/files.h"
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "report/fieldsummarycsv.h"
#include "report/fieldsummarypages.h"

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

// Owns the colours and row colour state that context points at. A copy of this struct would still
// point into the original's members.
struct BenchContext {
    TableColors colors;
    RowColorState rowState;
    ReportContext context;
    SummaryChoice choice;
    // The field comes from the benchmark argument as an integer code cast to FieldId. Every option
    // that adds work to a page is switched on: success statistics, empty years and row numbers.
    explicit BenchContext(FieldId field)
    {
        context.colors = &colors;
        context.rowState = &rowState;
        context.page = {"Launches", true, true};
        context.titles.fieldTitle = "By field";
        context.numberedTable = true;
        context.includeSuccessStats = true;
        context.titles.includeEmptyYears = true;
        // Every writer puts its output in the one private folder, so each round overwrites the
        // file of the round before.
        context.folders.html = outputFolder();
        choice.field = field;
    }
};

using PageWriter = std::optional<std::string> (*)(const LaunchTable&, const fs::path&, const SummaryChoice&,
                                                  const FieldPageOptions&, const ReportContext&, ReportPictures*);

// One template serves all three page writers, which share the PageWriter signature. Because the
// writer is a template argument, each instantiation calls it directly.
template <PageWriter write> void page(benchmark::State& state)
{
    BenchContext bench(static_cast<FieldId>(state.range(0)));
    const fs::path file = outputFolder() / "field.html";
    // The returned optional is dropped. All three FieldPageOptions members are set to true, and
    // nullptr passes no pictures.
    for (auto _ : state)
        write(fullTable(), file, bench.choice, {true, true, true}, bench.context, nullptr);
    // The size is read once after the loop, so it is the size of a single written page, not a
    // total over rounds.
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

void fieldCsv(benchmark::State& state)
{
    BenchContext bench(static_cast<FieldId>(state.range(0)));
    for (auto _ : state)
        fieldSummaryCsvFile(fullTable(), outputFolder() / "field.csv", bench.choice, bench.context);
}

void yearFieldCsv(benchmark::State& state)
{
    BenchContext bench(static_cast<FieldId>(state.range(0)));
    for (auto _ : state)
        yearFieldSummaryCsvFile(fullTable(), outputFolder() / "years.csv", bench.choice, bench.context);
}

void rows(benchmark::State& state)
{
    BenchContext bench(static_cast<FieldId>(state.range(0)));
    // DoNotOptimize keeps the computed rows from being dropped as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(fieldRows(fullTable(), bench.choice));
}

constexpr int kRepetitions = 15;

void registerBenchmarks()
{
    // Each Arg becomes its own benchmark instance, so six functions and four fields give 24 runs.
    // The numbers are cast straight to FieldId and depend on the order of that enum.
    const auto common = [](benchmark::internal::Benchmark* b) {
        // Fields: family, nation, spaceport, payload name (one value per record, nearly).
        b->Arg(13)->Arg(15)->Arg(16)->Arg(5);
        // UseRealTime times wall clock, so disk writes count. MinTime(0.1) runs each repetition
        // for at least a tenth of a second, and only the aggregates of the 15 repetitions are
        // printed.
        b->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.1)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    };
    common(benchmark::RegisterBenchmark("Field/SummaryPage", page<fieldSummaryPage>));
    common(benchmark::RegisterBenchmark("Field/PayloadsPage", page<payloadFieldPage>));
    common(benchmark::RegisterBenchmark("Field/YearFieldPage", page<yearFieldPage>));
    common(benchmark::RegisterBenchmark("Field/SummaryCsv", fieldCsv));
    common(benchmark::RegisterBenchmark("Field/YearFieldCsv", yearFieldCsv));
    common(benchmark::RegisterBenchmark("Field/Rows", rows));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        // The first call reads the table here, outside any timing. Read errors and an empty table
        // both end in a message and exit code 1 before any benchmark is registered.
        if (fullTable().empty())
            throw Error("no records in " + dataFolder().string());
    } catch (const std::exception& e) {
        std::cerr << "field_bench: " << e.what() << '\n';
        return 1;
    }
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
