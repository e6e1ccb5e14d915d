// Speed of the core on the 2020 launch log: reading with the catalogue merge, the record file
// and field keys. Times are wall-clock medians of repeated runs, in milliseconds.

#include "base/errors.h"
#include "base/files.h"
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "io/recordfile.h"
#include "record/fields.h"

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

fs::path LogFile()
{
    return DataFolder() / "skyledger.txt";
}
fs::path CatalogueFile()
{
    return DataFolder() / "satcat.txt";
}

// Inputs read once, so that the partial benchmarks time only their own step.
struct Inputs {
    std::vector<std::string> logLines;
    Catalogue catalogue;
    Satzarray merged;
};

const Inputs& SharedInputs()
{
    static const Inputs inputs = [] {
        CollectingSink sink;
        std::vector<std::string> lines = ReadTextLines(LogFile());
        Catalogue catalogue = Catalogue::Load(CatalogueFile());
        Satzarray table = ReadLaunchLines(lines, sink).records;
        MergeCatalogue(table, catalogue, sink);
        return Inputs{std::move(lines), std::move(catalogue), std::move(table)};
    }();
    return inputs;
}

// A private folder for the record file, removed when the program ends.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "skyledger-bench-XXXXXX").string();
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

const fs::path& RecordFile()
{
    static const TempFolder folder;
    static const fs::path file = [] {
        const fs::path f = folder.path() / "launch.ldbf";
        SaveRecordFile(f, SharedInputs().merged);
        return f;
    }();
    return file;
}

// The whole job behind "import": both files read, the log read and classified, the merge.
void ImportFromFiles(benchmark::State& state)
{
    std::size_t records = 0;
    for (auto _ : state) {
        CollectingSink sink;
        const std::vector<std::string> lines = ReadTextLines(LogFile());
        LaunchLogResult result = ReadLaunchLines(lines, sink);
        const Catalogue catalogue = Catalogue::Load(CatalogueFile());
        MergeCatalogue(result.records, catalogue, sink);
        records = result.records.size();
        benchmark::DoNotOptimize(result.records.data());
    }
    state.counters["records"] = static_cast<double>(records);
}

void ReadLogFile(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> lines = ReadTextLines(LogFile());
        benchmark::DoNotOptimize(lines.data());
    }
}

void LoadCatalogueFile(benchmark::State& state)
{
    for (auto _ : state) {
        Catalogue catalogue = Catalogue::Load(CatalogueFile());
        benchmark::DoNotOptimize(catalogue.size());
    }
}

// Reading and classification of lines already in memory.
void ReadLaunchLinesOnly(benchmark::State& state)
{
    const Inputs& in = SharedInputs();
    for (auto _ : state) {
        CollectingSink sink;
        LaunchLogResult result = ReadLaunchLines(in.logLines, sink);
        benchmark::DoNotOptimize(result.records.data());
    }
}

// The merge resets every orbit field first, so it can run again on the same table.
void MergeCatalogueOnly(benchmark::State& state)
{
    const Inputs& in = SharedInputs();
    Satzarray table = in.merged;
    for (auto _ : state) {
        CollectingSink sink;
        MergeCatalogue(table, in.catalogue, sink);
        benchmark::DoNotOptimize(table.data());
    }
}

void SaveRecords(benchmark::State& state)
{
    const Satzarray& table = SharedInputs().merged;
    const fs::path& file = RecordFile();
    for (auto _ : state)
        SaveRecordFile(file, table);
}

void LoadRecords(benchmark::State& state)
{
    const fs::path& file = RecordFile();
    for (auto _ : state) {
        Satzarray table;
        if (!LoadRecordFile(file, table)) {
            state.SkipWithError("the record file is missing");
            break;
        }
        benchmark::DoNotOptimize(table.data());
    }
}

void EncodeOnly(benchmark::State& state)
{
    const Satzarray& table = SharedInputs().merged;
    for (auto _ : state) {
        std::string bytes = EncodeRecords(table);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void DecodeOnly(benchmark::State& state)
{
    const std::string bytes = EncodeRecords(SharedInputs().merged);
    for (auto _ : state) {
        Satzarray table = DecodeRecords(bytes);
        benchmark::DoNotOptimize(table.data());
    }
}

// Every field key of every record: the work of a full sort or selection pass on all columns.
void FieldKeysAllFields(benchmark::State& state)
{
    const Satzarray& table = SharedInputs().merged;
    for (auto _ : state) {
        for (const Satztyp& r : table)
            for (int id = 0; id < kFieldCount; ++id) {
                std::string key = FieldKey(id, r);
                benchmark::DoNotOptimize(key.data());
            }
    }
}

// One field at a time, to show which key is dear.
void FieldKeysOneField(benchmark::State& state)
{
    const Satzarray& table = SharedInputs().merged;
    const int id = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (const Satztyp& r : table) {
            std::string key = FieldKey(id, r);
            benchmark::DoNotOptimize(key.data());
        }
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
    common(benchmark::RegisterBenchmark("Import/FromFiles", ImportFromFiles));
    common(benchmark::RegisterBenchmark("Import/ReadLogFile", ReadLogFile));
    common(benchmark::RegisterBenchmark("Import/LoadCatalogueFile", LoadCatalogueFile));
    common(benchmark::RegisterBenchmark("Import/ReadLaunchLines", ReadLaunchLinesOnly));
    common(benchmark::RegisterBenchmark("Import/MergeCatalogue", MergeCatalogueOnly));
    common(benchmark::RegisterBenchmark("RecordFile/Save", SaveRecords));
    common(benchmark::RegisterBenchmark("RecordFile/Load", LoadRecords));
    common(benchmark::RegisterBenchmark("RecordFile/Encode", EncodeOnly));
    common(benchmark::RegisterBenchmark("RecordFile/Decode", DecodeOnly));
    common(benchmark::RegisterBenchmark("FieldKey/AllFields", FieldKeysAllFields));
    // Diagnostic only, so fewer repetitions.
    benchmark::RegisterBenchmark("FieldKey/Field", FieldKeysOneField)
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
        SharedInputs();
        RecordFile();
    } catch (const std::exception& e) {
        std::cerr << "skyledger_bench: " << e.what() << '\n';
        return 1;
    }
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
