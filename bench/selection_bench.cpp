// Speed of the selection and ordering commands on the 2020 launch log. Each benchmark runs one
// command on the whole table (the full table also standing for the current selection); times
// are wall-clock medians of repeated runs, in milliseconds.

#include "base/errors.h"
#include "base/files.h"
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "record/fields.h"
#include "selection/dateselection.h"
#include "selection/fieldselection.h"
#include "selection/fieldsort.h"
#include "selection/find.h"
#include "selection/firstlast.h"
#include "selection/keysort.h"
#include "selection/orbitselection.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using namespace skyledger;

// SKYLEDGER_BENCH_DATA lets the same benchmarks run on another log (for example a scaled one).
fs::path DataFolder()
{
    const char* env = std::getenv("SKYLEDGER_BENCH_DATA");
    return env && *env ? fs::path(env) : fs::path(SKYLEDGER_SAMPLE_DATA);
}

const Satzarray& Table()
{
    static const Satzarray table = [] {
        CollectingSink sink;
        Satzarray records = ReadLaunchLines(ReadTextLines(DataFolder() / "skyledger.txt"), sink).records;
        MergeCatalogue(records, Catalogue::Load(DataFolder() / "satcat.txt"), sink);
        return records;
    }();
    return table;
}

// A table in date order, the order every selection leaves.
const Satzarray& Normalised()
{
    static const Satzarray table = [] {
        Satzarray t = Table();
        NormaliseSelection(t);
        return t;
    }();
    return table;
}

void Count(benchmark::State& state, const Satzarray& result)
{
    state.counters["records"] = static_cast<double>(result.size());
}

void ByField(benchmark::State& state, int field, int option, const char* criterion, int mode, bool ignoreCase)
{
    Selectrecord s;
    s.Feldid = field;
    s.Searchat = option;
    s.Kriterium = criterion;
    s.Createid = mode;
    s.Ignorgrossklein = ignoreCase;
    Satzarray result;
    for (auto _ : state) {
        result = SelectByField(Table(), Normalised(), s);
        benchmark::DoNotOptimize(result.data());
    }
    Count(state, result);
}

template <typename Command> void Run(benchmark::State& state, Command command)
{
    Satzarray result;
    for (auto _ : state) {
        result = command();
        benchmark::DoNotOptimize(result.data());
    }
    Count(state, result);
}

// Sorts get a fresh copy each round, outside the timing.
template <typename Sort> void RunSort(benchmark::State& state, const Satzarray& input, Sort sort)
{
    for (auto _ : state) {
        state.PauseTiming();
        Satzarray t = input;
        state.ResumeTiming();
        sort(t);
        benchmark::DoNotOptimize(t.data());
    }
}

std::string FirstWord(std::string_view key)
{
    std::size_t n = 0;
    while (n < key.size() && ((key[n] >= 'A' && key[n] <= 'Z') || (key[n] >= 'a' && key[n] <= 'z')))
        ++n;
    return std::string(key.substr(0, n));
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
    const auto field = [&](const char* name, int id, int option, const char* criterion, int mode = SelectNew,
                           bool ignoreCase = false) {
        common(benchmark::RegisterBenchmark(
            name, [=](benchmark::State& s) { ByField(s, id, option, criterion, mode, ignoreCase); }));
    };
    field("ByField/StartWith/Family", FeldFamilie, SearchStartsWith, "thor", SelectNew, true);
    field("ByField/EndsWith/Payload", FeldPayload, SearchEndsWith, "1");
    field("ByField/Contains/Payload", FeldPayload, SearchContains, "Cosmos");
    field("ByField/Word/LaunchVehicle", FeldLv, SearchWord, "Soyuz");
    field("ByField/Wildcard/Satcat", FeldSatcat, SearchWildcard, "S0*1?");
    field("ByField/Wildcard/Date", FeldDatum, SearchWildcard, "1969*");
    field("ByField/Regex/Payload", FeldPayload, SearchRegex, "^(Kosmos|Cosmos)\\s+\\d+");
    field("ByField/RegexIgnoreCase/Payload", FeldPayload, SearchRegex, "starlink|oneweb", SelectNew, true);
    field("ByField/Regex/Orbit", FeldOrbit, SearchRegex, "^\\s*[0-9]{3}$");
    field("ByField/OrAllRecords/Payload", FeldPayload, SearchContains, "a", SelectOr);
    field("ByField/NotIn/Nation", FeldNation, SearchStartsWith, "USA", SelectNotIn);

    common(benchmark::RegisterBenchmark("Normalise/FullTable", [](benchmark::State& s) {
        RunSort(s, Table(), [](Satzarray& t) { NormaliseSelection(t); });
    }));
    common(benchmark::RegisterBenchmark("ByDate/NewRange", [](benchmark::State& s) {
        DateSelectParams p;
        p.startdate = 25000; // 1968-06-12
        p.enddate = 40000;   // 2009-07-06
        Run(s, [&] { return SelectByDate(Table(), Normalised(), p); });
    }));
    common(benchmark::RegisterBenchmark("ByDate/OrRange", [](benchmark::State& s) {
        DateSelectParams p;
        p.startdate = 20000;
        p.enddate = 50000;
        p.mode = SelectOr;
        Run(s, [&] { return SelectByDate(Table(), Normalised(), p); });
    }));
    common(benchmark::RegisterBenchmark("ByDate/SpecificDay", [](benchmark::State& s) {
        Run(s, [] { return SelectSpecificDay(Table(), {21097.0, false}); }); // 4 October
    }));
    common(benchmark::RegisterBenchmark("Quick/SuccessesFailures", [](benchmark::State& s) {
        Run(s, [] { return OnlySuccessesOrFailures(Normalised(), SuccessChoice::Failures); });
    }));
    common(benchmark::RegisterBenchmark("Quick/Satellites", [](benchmark::State& s) {
        Run(s, [] { return OnlySatellitesOrCapsules(Normalised(), MissionChoice::Satellites); });
    }));
    common(benchmark::RegisterBenchmark("Quick/Reentered", [](benchmark::State& s) {
        Run(s, [] { return OnlyReenteredOrInOrbit(Normalised(), ReentryChoice::Reentered); });
    }));
    common(benchmark::RegisterBenchmark(
        "Quick/KnownOrbits", [](benchmark::State& s) { Run(s, [] { return OnlyKnownOrbits(Normalised()); }); }));
    common(benchmark::RegisterBenchmark("Quick/ExcludeSecondary", [](benchmark::State& s) {
        Run(s, [] { return ExcludeSecondaryPayloads(Normalised()); });
    }));
    common(benchmark::RegisterBenchmark("Quick/OnlyLastEntries", [](benchmark::State& s) {
        Run(s, [] { return OnlyLastEntries(Normalised(), Table(), 6000); });
    }));
    common(benchmark::RegisterBenchmark("Orbit/SelectPerigee", [](benchmark::State& s) {
        Run(s, [] { return SelectByOrbitParameters(Normalised(), {200, 2000, QuantityPerigee}); });
    }));
    common(benchmark::RegisterBenchmark("Orbit/SelectPeriod", [](benchmark::State& s) {
        Run(s, [] { return SelectByOrbitParameters(Normalised(), {80, 200, QuantityPeriod}); });
    }));
    common(benchmark::RegisterBenchmark("Orbit/SelectDaysInOrbit", [](benchmark::State& s) {
        Run(s, [] { return SelectByOrbitParameters(Normalised(), {0, 1000, QuantityDaysInOrbit}); });
    }));
    common(benchmark::RegisterBenchmark("FirstLast/FirstPerFamily", [](benchmark::State& s) {
        Run(s, [] { return FirstOrLastPerGroup(Normalised(), {FeldSubmodell, false, -1}, FirstWord); });
    }));
    common(benchmark::RegisterBenchmark("FirstLast/LastPerPayload", [](benchmark::State& s) {
        const GroupKeyFunction same = [](std::string_view k) { return std::string(k); };
        Run(s, [&] { return FirstOrLastPerGroup(Normalised(), {FeldPayload, true, -1}, same); });
    }));

    const auto sort = [&](const char* name, auto function) {
        common(benchmark::RegisterBenchmark(name, [=](benchmark::State& s) { RunSort(s, Normalised(), function); }));
    };
    sort("KeySort/Date", [](Satzarray& t) { KeySort(t, FeldDatum, true); });
    sort("KeySort/PayloadDescending", [](Satzarray& t) { KeySort(t, FeldPayload, false); });
    sort("KeySort/Nation", [](Satzarray& t) { KeySort(t, FeldNation, true); });
    sort("KeySort/Reentry", [](Satzarray& t) { KeySort(t, FeldWiedereintritt, true); });
    sort("MergeSort/Date", [](Satzarray& t) { MergeSortByField(t, FeldDatum); });
    sort("MergeSort/Payload", [](Satzarray& t) { MergeSortByField(t, FeldPayload); });
    sort("MergeSort/Nation", [](Satzarray& t) { MergeSortByField(t, FeldNation); });
    sort("OrbitSort/Perigee", [](Satzarray& t) { SortByOrbitParameters(t, {OrbitSortPerigee, true}); });
    sort("OrbitSort/Period", [](Satzarray& t) { SortByOrbitParameters(t, {OrbitSortPeriod, false}); });
    sort("OrbitSort/DaysInOrbit", [](Satzarray& t) { SortByOrbitParameters(t, {OrbitSortDaysInOrbit, true}); });
    sort("OrbitSort/Status", [](Satzarray& t) { SortByOrbitParameters(t, {OrbitSortStatus, true}); });

    // A search that finds nothing walks every cell of every row.
    common(benchmark::RegisterBenchmark("Find/NotFoundAllColumns", [](benchmark::State& s) {
        std::array<bool, kFieldCount> all{};
        all.fill(true);
        for (auto _ : s) {
            SearchState state;
            StartSearch(state, "no such text", all);
            benchmark::DoNotOptimize(FindNext(state, Normalised()));
        }
    }));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        // Fail early and plainly when the data are missing, not inside a timed loop.
        Normalised();
    } catch (const std::exception& e) {
        std::cerr << "selection_bench: " << e.what() << '\n';
        return 1;
    }
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
