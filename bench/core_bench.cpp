// Speed of the core on the 2020 launch log: reading with the catalogue merge, the record file
// and field keys. Times are wall-clock medians of repeated runs, in milliseconds.

#include "base/errors.h"
#include "base/files.h"
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "io/recordfile.h"
#include "record/fields.h"

#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace skyledger;

using benchsupport::catalogueFile;
using benchsupport::dataFolder;
using benchsupport::logFile;

// Inputs read once, so that the partial benchmarks time only their own step.
struct Inputs {
    std::vector<std::string> logLines;
    Catalogue catalogue;
    LaunchTable merged;
};

const Inputs& sharedInputs()
{
    static const Inputs inputs = [] {
        CollectingSink sink;
        std::vector<std::string> lines = readTextLines(logFile());
        Catalogue catalogue = Catalogue::load(catalogueFile());
        LaunchTable table = readLaunchLines(lines, sink).records;
        mergeCatalogue(table, catalogue, sink);
        return Inputs{std::move(lines), std::move(catalogue), std::move(table)};
    }();
    return inputs;
}

const fs::path& benchRecordFile()
{
    static const fs::path file = [] {
        const fs::path f = benchsupport::outputFolder() / "launch.ldbf";
        saveRecordFile(f, sharedInputs().merged);
        return f;
    }();
    return file;
}

// The whole job behind "import": both files read, the log read and classified, the merge.
void importFromFiles(benchmark::State& state)
{
    std::size_t records = 0;
    for (auto _ : state) {
        CollectingSink sink;
        LaunchLogResult result = readLaunchLines(readTextLineViews(logFile()).lines, sink);
        const Catalogue catalogue = Catalogue::load(catalogueFile());
        mergeCatalogue(result.records, catalogue, sink);
        records = result.records.size();
        benchmark::DoNotOptimize(result.records.data());
    }
    state.counters["records"] = static_cast<double>(records);
}

void readLogFile(benchmark::State& state)
{
    for (auto _ : state) {
        const TextLines lines = readTextLineViews(logFile());
        benchmark::DoNotOptimize(lines.lines.data());
    }
}

void loadCatalogueFile(benchmark::State& state)
{
    for (auto _ : state) {
        Catalogue catalogue = Catalogue::load(catalogueFile());
        benchmark::DoNotOptimize(catalogue.size());
    }
}

// Reading and classification of lines already in memory.
void readLaunchLinesOnly(benchmark::State& state)
{
    const Inputs& in = sharedInputs();
    for (auto _ : state) {
        CollectingSink sink;
        LaunchLogResult result = readLaunchLines(in.logLines, sink);
        benchmark::DoNotOptimize(result.records.data());
    }
}

// The merge resets every orbit field first, so it can run again on the same table.
void mergeCatalogueOnly(benchmark::State& state)
{
    const Inputs& in = sharedInputs();
    LaunchTable table = in.merged;
    for (auto _ : state) {
        CollectingSink sink;
        mergeCatalogue(table, in.catalogue, sink);
        benchmark::DoNotOptimize(table.data());
    }
}

void saveRecords(benchmark::State& state)
{
    const LaunchTable& table = sharedInputs().merged;
    const fs::path& file = benchRecordFile();
    for (auto _ : state)
        saveRecordFile(file, table);
}

void loadRecords(benchmark::State& state)
{
    const fs::path& file = benchRecordFile();
    for (auto _ : state) {
        LaunchTable table;
        CollectingSink sink;
        if (!loadRecordFile(file, table, sink)) {
            state.SkipWithError("the record file is missing");
            break;
        }
        benchmark::DoNotOptimize(table.data());
    }
}

void encodeOnly(benchmark::State& state)
{
    const LaunchTable& table = sharedInputs().merged;
    for (auto _ : state) {
        std::string bytes = encodeRecords(table);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void decodeOnly(benchmark::State& state)
{
    const std::string bytes = encodeRecords(sharedInputs().merged);
    for (auto _ : state) {
        LaunchTable table = decodeRecords(bytes);
        benchmark::DoNotOptimize(table.data());
    }
}

// Every field key of every record: the work of a full sort or selection pass on all columns.
void fieldKeysAllFields(benchmark::State& state)
{
    const LaunchTable& table = sharedInputs().merged;
    for (auto _ : state) {
        for (const LaunchRecord& r : table)
            for (int id = 0; id < kFieldCount; ++id) {
                std::string key = fieldKey(fieldAt(id), r);
                benchmark::DoNotOptimize(key.data());
            }
    }
}

// One field at a time, to show which key is dear.
void fieldKeysOneField(benchmark::State& state)
{
    const LaunchTable& table = sharedInputs().merged;
    const FieldId id = fieldAt(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const LaunchRecord& r : table) {
            std::string key = fieldKey(id, r);
            benchmark::DoNotOptimize(key.data());
        }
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
    common(benchmark::RegisterBenchmark("Import/FromFiles", importFromFiles));
    common(benchmark::RegisterBenchmark("Import/ReadLogFile", readLogFile));
    common(benchmark::RegisterBenchmark("Import/LoadCatalogueFile", loadCatalogueFile));
    common(benchmark::RegisterBenchmark("Import/ReadLaunchLines", readLaunchLinesOnly));
    common(benchmark::RegisterBenchmark("Import/MergeCatalogue", mergeCatalogueOnly));
    common(benchmark::RegisterBenchmark("RecordFile/Save", saveRecords));
    common(benchmark::RegisterBenchmark("RecordFile/Load", loadRecords));
    common(benchmark::RegisterBenchmark("RecordFile/Encode", encodeOnly));
    common(benchmark::RegisterBenchmark("RecordFile/Decode", decodeOnly));
    common(benchmark::RegisterBenchmark("FieldKey/AllFields", fieldKeysAllFields));
    // Diagnostic only, so fewer repetitions.
    benchmark::RegisterBenchmark("FieldKey/Field", fieldKeysOneField)
        ->DenseRange(0, kFieldCount - 1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.05)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        // Fail early and plainly when the data are missing, not inside a timed loop.
        sharedInputs();
        benchRecordFile();
    } catch (const std::exception& e) {
        std::cerr << "skyledger_bench: " << e.what() << '\n';
        return 1;
    }
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
