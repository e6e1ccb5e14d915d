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

#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace skyledger;

using benchsupport::dataFolder;

// Names the unfiltered table in one place: the shared merged table from benchsupport, read once
// per program.
const LaunchTable& benchTable()
{
    return benchsupport::fullTable();
}

// A table in date order, the order every selection leaves.
const LaunchTable& normalisedTable()
{
    // Copied from the full table on the first call and normalised once. Every later call returns
    // that same copy.
    static const LaunchTable table = [] {
        LaunchTable t = benchTable();
        normaliseSelection(t);
        return t;
    }();
    return table;
}

// Reports the size of the result kept from the last round as the records counter.
void Count(benchmark::State& state, const LaunchTable& result)
{
    state.counters["records"] = static_cast<double>(result.size());
}

// Builds the criterion from its arguments and runs selectByField on the full table and its
// date-ordered copy.
void byField(benchmark::State& state, FieldId field, SearchMode option, const char* criterion, SelectionMode mode,
             bool ignoreCase)
{
    FieldCriterion s;
    s.field = field;
    s.searchMode = option;
    s.text = criterion;
    s.mode = mode;
    s.ignoreCase = ignoreCase;
    LaunchTable result;
    // The result is assigned each round, so the time also includes freeing the previous round's
    // table. Only the last result is counted.
    for (auto _ : state) {
        result = selectByField(benchTable(), normalisedTable(), s);
        benchmark::DoNotOptimize(result.data());
    }
    Count(state, result);
}

// Times any callable that returns a LaunchTable, in the same way as byField.
template <typename Command> void Run(benchmark::State& state, Command command)
{
    LaunchTable result;
    for (auto _ : state) {
        result = command();
        benchmark::DoNotOptimize(result.data());
    }
    Count(state, result);
}

// Sorts get a fresh copy each round, outside the timing.
template <typename Sort> void runSort(benchmark::State& state, const LaunchTable& input, Sort sort)
{
    // Pausing keeps the copy out of the time. The copy is still destroyed at the end of the body
    // with the timer running, so that cost is included.
    for (auto _ : state) {
        state.PauseTiming();
        LaunchTable t = input;
        state.ResumeTiming();
        sort(t);
        benchmark::DoNotOptimize(t.data());
    }
}

// Returns the leading run of ASCII letters: "Soyuz-U" gives "Soyuz" and "R-7" gives "R". A key
// that starts with a digit or a space gives an empty string.
std::string firstWordOf(std::string_view key)
{
    std::size_t n = 0;
    while (n < key.size() && ((key[n] >= 'A' && key[n] <= 'Z') || (key[n] >= 'a' && key[n] <= 'z')))
        ++n;
    return std::string(key.substr(0, n));
}

constexpr int kRepetitions = 15;

void registerBenchmarks()
{
    // Every benchmark here shares these settings: wall-clock milliseconds, at least 0.1 s per
    // repetition, and 15 repetitions reported as aggregates only.
    const auto common = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.1)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    };
    // The inner lambda copies only the criterion pointer, so the text must outlive registration.
    // String literals and the static vector of patterns both do. By default the mode is New and
    // matching is case-sensitive.
    const auto field = [&](const char* name, FieldId id, SearchMode option, const char* criterion,
                           SelectionMode mode = SelectionMode::New, bool ignoreCase = false) {
        common(benchmark::RegisterBenchmark(
            name, [=](benchmark::State& s) { byField(s, id, option, criterion, mode, ignoreCase); }));
    };
    // ignoreCase is on, so "thor" also matches capitalised family names.
    field("ByField/StartWith/Family", FieldId::Family, SearchMode::StartsWith, "thor", SelectionMode::New, true);
    field("ByField/EndsWith/Payload", FieldId::Payload, SearchMode::EndsWith, "1");
    field("ByField/Contains/Payload", FieldId::Payload, SearchMode::Contains, "Cosmos");
    field("ByField/Word/LaunchVehicle", FieldId::Vehicle, SearchMode::Word, "Soyuz");
    field("ByField/Wildcard/Satcat", FieldId::Satcat, SearchMode::Wildcard, "S0*1?");
    field("ByField/Wildcard/Date", FieldId::Date, SearchMode::Wildcard, "1969*");
    // Patterns with one to eight "*" that never match: every record tries every split. Target for
    // each: <= 50 ms on the 2020 log.
    static const std::vector<std::string> starPatterns = [] {
        // The loop gives "*#", "**#" and so on up to eight stars followed by "#". Two seven-piece
        // patterns with "a" and "?" between the stars follow.
        std::vector<std::string> patterns;
        for (int stars = 1; stars <= 8; ++stars)
            patterns.push_back(std::string(static_cast<std::size_t>(stars), '*') + "#");
        patterns.push_back("*a*a*a*a*a*a*a*#");
        patterns.push_back("*?*?*?*?*?*?*?*#");
        return patterns;
    }();
    // Each pattern's c_str stays valid after registerBenchmarks returns, because the vector is
    // static.
    for (const std::string& pattern : starPatterns)
        field(("ByField/Wildcard/Spaceport/" + pattern).c_str(), FieldId::Spaceport, SearchMode::Wildcard,
              pattern.c_str());
    field("ByField/Regex/Payload", FieldId::Payload, SearchMode::Regex, "^(Kosmos|Cosmos)\\s+\\d+");
    // An alternation matched with case ignored, the only regex here with ignoreCase on.
    field("ByField/RegexIgnoreCase/Payload", FieldId::Payload, SearchMode::Regex, "starlink|oneweb", SelectionMode::New,
          true);
    field("ByField/Regex/Orbit", FieldId::Orbit, SearchMode::Regex, "^\\s*[0-9]{3}$");
    // Uses Or mode, with the whole table standing for the current selection.
    field("ByField/OrAllRecords/Payload", FieldId::Payload, SearchMode::Contains, "a", SelectionMode::Or);
    field("ByField/NotIn/Nation", FieldId::Nation, SearchMode::StartsWith, "USA", SelectionMode::NotIn);

    // Starts each round from a fresh copy of the unordered full table, not the normalised one.
    common(benchmark::RegisterBenchmark("Normalise/FullTable", [](benchmark::State& s) {
        runSort(s, benchTable(), [](LaunchTable& t) { normaliseSelection(t); });
    }));
    common(benchmark::RegisterBenchmark("ByDate/NewRange", [](benchmark::State& s) {
        DateSelectParams p;
        p.startDate = 25000; // 1968-06-12
        p.endDate = 40000;   // 2009-07-06
        Run(s, [&] { return selectByDate(benchTable(), normalisedTable(), p); });
    }));
    common(benchmark::RegisterBenchmark("ByDate/OrRange", [](benchmark::State& s) {
        DateSelectParams p;
        p.startDate = 20000;
        p.endDate = 50000;
        p.mode = SelectionMode::Or;
        Run(s, [&] { return selectByDate(benchTable(), normalisedTable(), p); });
    }));
    common(benchmark::RegisterBenchmark("ByDate/SpecificDay", [](benchmark::State& s) {
        Run(s, [] { return selectSpecificDay(benchTable(), {21097.0, false}); }); // 4 October
    }));
    common(benchmark::RegisterBenchmark("Quick/SuccessesFailures", [](benchmark::State& s) {
        Run(s, [] { return onlySuccessesOrFailures(normalisedTable(), SuccessChoice::Failures); });
    }));
    common(benchmark::RegisterBenchmark("Quick/Satellites", [](benchmark::State& s) {
        Run(s, [] { return onlySatellitesOrCapsules(normalisedTable(), MissionChoice::Satellites); });
    }));
    common(benchmark::RegisterBenchmark("Quick/Reentered", [](benchmark::State& s) {
        Run(s, [] { return onlyReenteredOrInOrbit(normalisedTable(), ReentryChoice::Reentered); });
    }));
    common(benchmark::RegisterBenchmark(
        "Quick/KnownOrbits", [](benchmark::State& s) { Run(s, [] { return onlyKnownOrbits(normalisedTable()); }); }));
    common(benchmark::RegisterBenchmark("Quick/ExcludeSecondary", [](benchmark::State& s) {
        Run(s, [] { return excludeSecondaryPayloads(normalisedTable()); });
    }));
    common(benchmark::RegisterBenchmark("Quick/OnlyLastEntries", [](benchmark::State& s) {
        Run(s, [] { return onlyLastEntries(normalisedTable(), benchTable(), 6000); });
    }));
    common(benchmark::RegisterBenchmark("Orbit/SelectPerigee", [](benchmark::State& s) {
        Run(s, [] { return selectByOrbitParameters(normalisedTable(), {200, 2000, OrbitQuantity::Perigee}); });
    }));
    common(benchmark::RegisterBenchmark("Orbit/SelectPeriod", [](benchmark::State& s) {
        Run(s, [] { return selectByOrbitParameters(normalisedTable(), {80, 200, OrbitQuantity::Period}); });
    }));
    common(benchmark::RegisterBenchmark("Orbit/SelectDaysInOrbit", [](benchmark::State& s) {
        Run(s, [] { return selectByOrbitParameters(normalisedTable(), {0, 1000, OrbitQuantity::DaysInOrbit}); });
    }));
    common(benchmark::RegisterBenchmark("FirstLast/FirstPerFamily", [](benchmark::State& s) {
        // firstWordOf maps each model key to its leading letters, so models that share a first
        // word fall into one group.
        Run(s, [] { return firstOrLastPerGroup(normalisedTable(), {FieldId::Model, false, -1}, firstWordOf); });
    }));
    common(benchmark::RegisterBenchmark("FirstLast/LastPerPayload", [](benchmark::State& s) {
        // The identity key makes each distinct payload key its own group.
        const GroupKeyFunction same = [](std::string_view k) { return std::string(k); };
        Run(s, [&] { return firstOrLastPerGroup(normalisedTable(), {FieldId::Payload, true, -1}, same); });
    }));

    // Every sort starts from the date-ordered table, so the sorts all see the same input order.
    const auto sort = [&](const char* name, auto function) {
        common(
            benchmark::RegisterBenchmark(name, [=](benchmark::State& s) { runSort(s, normalisedTable(), function); }));
    };
    sort("KeySort/Date", [](LaunchTable& t) { keySort(t, FieldId::Date, true); });
    sort("KeySort/PayloadDescending", [](LaunchTable& t) { keySort(t, FieldId::Payload, false); });
    sort("KeySort/Nation", [](LaunchTable& t) { keySort(t, FieldId::Nation, true); });
    sort("KeySort/Reentry", [](LaunchTable& t) { keySort(t, FieldId::Reentry, true); });
    sort("MergeSort/Date", [](LaunchTable& t) { mergeSortByField(t, FieldId::Date); });
    sort("MergeSort/Payload", [](LaunchTable& t) { mergeSortByField(t, FieldId::Payload); });
    sort("MergeSort/Nation", [](LaunchTable& t) { mergeSortByField(t, FieldId::Nation); });
    sort("OrbitSort/Perigee", [](LaunchTable& t) { sortByOrbitParameters(t, {OrbitSortChoice::Perigee, true}); });
    sort("OrbitSort/Period", [](LaunchTable& t) { sortByOrbitParameters(t, {OrbitSortChoice::Period, false}); });
    sort("OrbitSort/DaysInOrbit", [](LaunchTable& t) {
        sortByOrbitParameters(t, {OrbitSortChoice::DaysInOrbit, true});
    });
    sort("OrbitSort/Status", [](LaunchTable& t) { sortByOrbitParameters(t, {OrbitSortChoice::Status, true}); });

    // A search that finds nothing walks every cell of every row.
    common(benchmark::RegisterBenchmark("Find/NotFoundAllColumns", [](benchmark::State& s) {
        // Value-initialised and then filled, so every column is searched.
        ByField<bool> all{};
        all.fill(true);
        for (auto _ : s) {
            // A new state each round, so every round starts a fresh search.
            SearchState state;
            startSearch(state, "no such text", all);
            benchmark::DoNotOptimize(findNext(state, normalisedTable()));
        }
    }));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Building the normalised copy also reads the full table, so read errors surface here with a
    // message and exit code 1.
    try {
        // Fail early and plainly when the data are missing, not inside a timed loop.
        normalisedTable();
    } catch (const std::exception& e) {
        std::cerr << "selection_bench: " << e.what() << '\n';
        return 1;
    }
    // Registration follows the data check, so no benchmark is set up on a table that failed to
    // load.
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
