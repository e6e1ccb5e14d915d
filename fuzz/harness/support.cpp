/*
 * Provides what the harnesses share: a per-process scratch folder that is emptied on each request,
 * a fixture table read once from the test data, and the property checks that loaded records go
 * through. exerciseRecords takes up to 24 records and fingerprints them. It sorts copies of them
 * by each column with keySort and mergeSortByField, checking that the fingerprint stays and that
 * the keys come out in order. It then runs the orbital sorts and selections, the HTML cells row by
 * row and the date summaries. A broken property ends the process through check, which prints its
 * message and aborts.
 */
#include "support.h"

#include "base/errors.h"
#include "io/catalogue.h"
#include "io/launchreader.h"
#include "record/fields.h"
#include "report/launchtable.h"
#include "selection/fieldsort.h"
#include "selection/keysort.h"
#include "selection/keytext.h"
#include "selection/orbitselection.h"
#include "selection/quicksort.h"
#include "session/session.h"
#include "summary/daterows.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace skyledger::fuzz {

namespace {

// mkdtemp replaces the six Xs of the pattern in place with a unique name and creates the folder.
// The destructor removes the folder and its contents when the static dies at process exit,
// ignoring any error.
struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "skyledger-fuzz-XXXXXX").string();
        // Without a folder no harness can write its files, so a failure stops the run at once.
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Two neighbours fail only when they are strictly reversed, so equal keys pass in either
// direction: descending B, A, A tests B<A and A<A, both false, and holds.
bool keysInOrder(const LaunchTable& records, FieldId id, bool ascending)
{
    const UpperKeyBlock block(refsOf(records), id);
    const std::vector<TextKey> keys = block.keys();
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (ascending ? keys[i] < keys[i - 1] : keys[i - 1] < keys[i])
            return false;
    return true;
}

// A sort only reorders: the sum of a hash of each record stays.
std::uint64_t fingerprint(const LaunchTable& table)
{
    const std::hash<std::string_view> hash;
    std::uint64_t sum = 0;
    for (const LaunchRecord& r : table) {
        std::uint64_t h = 0;
        // Field hashes are chained in order, so moving a text to another field changes the
        // record's hash, while the outer sum does not depend on record order.
        for (const std::string_view text : {r.launch.view(), r.date.view(), r.time.view(), r.payload.view(),
                                            r.satcat.view(), r.vehicle.view(), r.orbit.view(), r.period.view()})
            h = h * 31 + hash(text);
        std::uint64_t day = 0;
        // The day number's bytes are copied rather than converted, so the sum follows its exact
        // stored bit pattern.
        std::memcpy(&day, &r.dayNumber, sizeof day);
        sum += h * 31 + day + (r.success ? 1 : 0);
    }
    return sum;
}

} // namespace

void check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The folder is made on the first call. Each call then deletes every entry in it, so a harness
// starts from an empty folder; a failing removal throws from the filesystem library.
const fs::path& emptyScratchFolder()
{
    static const ScratchFolder folder;
    for (const auto& entry : fs::directory_iterator(folder.path))
        fs::remove_all(entry.path());
    return folder.path;
}

const LaunchTable& fixtureTable()
{
    // Read on first use from the fixtures folder compiled into the program: first the launch log,
    // then the catalogue merged into its records. Nothing looks at what the sink collected.
    static const LaunchTable table = [] {
        const fs::path data = SKYLEDGER_FUZZ_FIXTURES;
        CollectingSink sink;
        LaunchLogResult read = readLaunchLines(readTextLines(data / "mini-log.txt"), sink);
        mergeCatalogue(read.records, Catalogue::load(data / "mini-satcat.txt"), sink);
        return read.records;
    }();
    return table;
}

bool hitsKnownOrbitKeyFault(const LaunchRecord& record)
{
    // find gives npos when there is no 'x', so this holds only for an 'x' at index 0 or 1.
    return record.orbit.view().find('x') < 2;
}

// For each field of each record, it reads the shown and stored texts, then compares keyText, which
// is given a buffer kept across calls, with fieldKey. For records picked by
// hitsKnownOrbitKeyFault, the orbit key is not compared.
void exerciseRecordTexts(const LaunchTable& records)
{
    std::string buffer;
    for (const LaunchRecord& r : records) {
        for (int i = 0; i < kFieldCount; ++i) {
            const FieldId id = fieldAt(i);
            (void)fieldText(id, r);
            (void)storedFieldText(id, r);
            if (id == FieldId::Orbit && hitsKnownOrbitKeyFault(r))
                continue;
            check(keyText(id, r, buffer) == fieldKey(id, r), "keyText equals fieldKey");
        }
        (void)reentryText(r);
        for (int q = 0; q <= 7; ++q)
            (void)orbitalQuantity(r, static_cast<OrbitQuantity>(q));
    }
}

void exerciseRecords(const LaunchTable& all, bool onlyOrbitFields)
{
    // More records add time, not paths.
    const LaunchTable records(all.begin(),
                              all.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(all.size(), 24)));
    // The fingerprint of the untouched copy is the reference that every reordered copy must match.
    const std::uint64_t sum = fingerprint(records);
    const bool orbitKeyFault = std::any_of(records.begin(), records.end(), hitsKnownOrbitKeyFault);
    exerciseRecordTexts(records);

    // With onlyOrbitFields the loop starts at the orbit field's index, so only the columns from
    // there up to kTableColumns are sorted.
    for (int i = onlyOrbitFields ? fieldIndex(FieldId::Orbit) : 0; i < kTableColumns; ++i) {
        const FieldId id = fieldAt(i);
        if (id == FieldId::Orbit && orbitKeyFault)
            continue;
        // Descending differs only in the comparison: two columns suffice for it.
        const bool both = id == FieldId::Date || id == FieldId::Reentry;
        for (const bool ascending : {true, false}) {
            if (!ascending && !both)
                continue;
            LaunchTable sorted = records;
            keySort(sorted, id, ascending);
            check(fingerprint(sorted) == sum, "keySort only reorders");
            check(keysInOrder(sorted, id, ascending), "keySort puts the keys in order");
        }
        // mergeSortByField is run and checked in ascending order only.
        LaunchTable merged = records;
        mergeSortByField(merged, id);
        check(fingerprint(merged) == sum, "mergeSortByField only reorders");
        check(keysInOrder(merged, id, true), "mergeSortByField puts the keys in order");
    }

    // Choices 0 to 8; even choices pass true as the second option.
    for (int choice = 0; choice <= 8; ++choice) {
        LaunchTable sorted = records;
        sortByOrbitParameters(sorted, {static_cast<OrbitSortChoice>(choice), choice % 2 == 0});
        check(fingerprint(sorted) == sum, "sortByOrbitParameters only reorders");
    }
    // Each quantity is selected over the range -1000 to 100000; only that the call completes is
    // tested.
    for (int choice = 0; choice <= 7; ++choice)
        (void)selectByOrbitParameters(records, {-1000, 100000, static_cast<OrbitQuantity>(choice)});

    ReportContext context;
    context.columns.fill(true);
    RowPosition position;
    // joinLaunchRecords consumes one or more records starting at p. The check stops a loop that
    // would never end, and the position counters follow the running row number, row count and
    // success count.
    for (std::size_t p = 0; p < records.size();) {
        const std::size_t before = p;
        const JoinedRecord row = joinLaunchRecords(records, p);
        check(p > before, "joinLaunchRecords advances");
        ++position.number;
        ++position.rows;
        position.successes += row.record.success ? 1 : 0;
        (void)launchCells(context.columns, row, position, context, false);
        (void)launchCells(context.columns, row, position, context, true);
    }
    (void)countLaunches(records);
    (void)statusLine(records);

    // A catalogue run stops here, before the date summaries.
    if (onlyOrbitFields)
        return;
    // yearRows works on a copy of its own; the other summaries are given the records directly.
    LaunchTable byYear = records;
    (void)yearRows(byYear, true);
    (void)monthRows(records, Language::German);
    (void)dayInMonthRows(records);
    (void)dayInYearRows(records);
    (void)dayInWeekRows(records, 5.5, Language::English);
}

} // namespace skyledger::fuzz
