/*
 * Derives a launch record's family, model and nation from its vehicle name, and its spaceport from
 * its site, by walking constant rule tables. At compile time indexByFirstChar groups each table's
 * rule numbers by the upper-cased first character of their spellings. classifyLauncher and
 * classifySite then try only the rules that could match, still in table order. Vehicle rules
 * compare a 20-character, blank-padded, upper-cased copy of the name. A matching family rule
 * writes its values, its model rules refine them, and its Then value decides whether later family
 * rules are tried too. Site rules test a key of the site's leading letters or the raw site text;
 * the first match wins.
 */
#include "io/classification.h"

#include "base/strings.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>

namespace skyledger {

namespace {

// Up to four spellings a rule accepts; unused slots stay empty and never match.
using Spellings = std::array<std::string_view, 4>;

constexpr char upperChar(char c)
{
    // Only ASCII lower-case letters are changed; every other byte, including non-ASCII ones, stays
    // as it is.
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// The rules that can apply to a text beginning with a given character, in table order: every
// rule needs the first character of one of its spellings there, so a record skips the others.
template <std::size_t RuleCount> struct FirstCharIndex {
    // Bucket c holds the rule numbers from start[c] up to start[c + 1]. The extra 257th entry
    // gives byte 255 its end offset.
    std::array<std::uint16_t, 257> start{};
    // A rule can be listed at most once per spelling, so four slots per rule always give room.
    std::array<std::uint8_t, RuleCount * std::tuple_size_v<Spellings>> rules{};

    std::span<const std::uint8_t> candidates(char first) const
    {
        // The character is upper-cased again here, so lower-case site initials reach the same
        // bucket as the table's spellings.
        const auto c = static_cast<unsigned char>(upperChar(first));
        return {rules.data() + start[c], rules.data() + start[c + 1]};
    }
};

// The upper-cased first character of spelling i, or -1 when it is empty or an earlier spelling
// of the same rule already has it.
constexpr int newFirstChar(const Spellings& when, std::size_t i)
{
    if (when[i].empty())
        return -1;
    const auto c = static_cast<unsigned char>(upperChar(when[i][0]));
    // Drops a first character that an earlier spelling of the same rule already has. Otherwise
    // "Soyuz-2-1a" and "Soyuz-ST-A" would put the Soyuz rule into the 'S' bucket twice, and it
    // would be tried twice.
    for (std::size_t j = 0; j < i; ++j)
        if (!when[j].empty() && static_cast<unsigned char>(upperChar(when[j][0])) == c)
            return -1;
    return c;
}

template <typename Rule, std::size_t RuleCount>
constexpr FirstCharIndex<RuleCount> indexByFirstChar(const Rule (&table)[RuleCount])
{
    // Rule numbers are stored as uint8_t. The offsets are uint16_t, and 256 rules with four
    // spellings each (1024 entries) still fit.
    static_assert(RuleCount <= 256, "rule numbers are kept in one byte");
    FirstCharIndex<RuleCount> index;
    for (const Rule& rule : table)
        for (std::size_t i = 0; i < rule.when.size(); ++i)
            if (const int c = newFirstChar(rule.when, i); c >= 0)
                ++index.start[static_cast<std::size_t>(c) + 1];
    for (std::size_t c = 1; c < index.start.size(); ++c)
        index.start[c] = static_cast<std::uint16_t>(index.start[c] + index.start[c - 1]);
    // next is each bucket's write position. It starts at the bucket's offset and advances as rule
    // numbers are placed.
    std::array<std::uint16_t, 256> next{};
    for (std::size_t c = 0; c < next.size(); ++c)
        next[c] = index.start[c];
    // Rules are visited in ascending number, so each bucket keeps table order, which the matching
    // loops rely on.
    for (std::size_t r = 0; r < RuleCount; ++r)
        for (std::size_t i = 0; i < table[r].when.size(); ++i)
            if (const int c = newFirstChar(table[r].when, i); c >= 0)
                index.rules[next[static_cast<std::size_t>(c)]++] = static_cast<std::uint8_t>(r);
    return index;
}

// What a rule writes into a field.
struct Value {
    // Unchanged leaves the field as it is. Text writes `text`. Vehicle writes the vehicle name as
    // stored, and TrimmedVehicle writes it trimmed.
    enum class Source : std::uint8_t { Unchanged, Text, Vehicle, TrimmedVehicle };

    constexpr Value() = default;
    // Implicit, so a string literal in a table row becomes a Text value.
    constexpr Value(const char* literal) : source(Source::Text), text(literal) {} // NOLINT: table literals
    constexpr explicit Value(Source s) : source(s) {}

    Source source = Source::Unchanged;
    std::string_view text;
};

constexpr Value kUnchanged{};
constexpr Value kVehicle{Value::Source::Vehicle};
constexpr Value kTrimmedVehicle{Value::Source::TrimmedVehicle};

enum class ModelTest : std::uint8_t {
    Prefix,          // the test text begins with one of the spellings
    PrefixAndUpperB, // as Prefix, and the stored vehicle holds an upper-case "B" (Titan 4B)
    AlternateNameIs, // the trimmed alternate name equals one of the spellings, case-sensitive
};

struct ModelRule {
    Spellings when;
    Value model;
    // Only set where a model also changes the family, as "Atlas 3" does with "Atlas III/V".
    Value family = kUnchanged;
    ModelTest test = ModelTest::Prefix;
};

// Each applies every matching model rule in order, so a later match overwrites an earlier one.
// First applies the first match and ends classification at once, regardless of the family rule's
// Then.
enum class ModelKind : std::uint8_t { None, Each, First };

struct Models {
    ModelKind kind = ModelKind::None;
    std::span<const ModelRule> rules;
};

constexpr Models eachModel(std::span<const ModelRule> rules)
{
    return {ModelKind::Each, rules};
}
constexpr Models firstModel(std::span<const ModelRule> rules)
{
    return {ModelKind::First, rules};
}
constexpr Models kNoModels{};

// End stops after this family rule. GoOn keeps trying later candidate family rules, which can
// overwrite what this one wrote.
enum class Then : std::uint8_t { End, GoOn };

struct FamilyRule {
    Spellings when;
    Value family;
    Value model;
    Value nation;
    Models models = kNoModels;
    Then then = Then::End;
};

constexpr auto GoOn = Then::GoOn;

// ---- Model rules, one table per family ----

// clang-format off

constexpr ModelRule kThorModels[] = {
    {{"Thor Able"}, "Thor Able"},
    {{"Thor Ablestar"}, "Thor Ablestar"},
    {{"Thor Agena"}, kTrimmedVehicle},
    {{"Thor Burner"}, "Thor Burner"},
    {{"Thor Delta "}, "Thor Delta"},
    {{"Thor Delta A"}, "Thor Delta A"},
    {{"Thor Delta B"}, "Thor Delta B"},
    {{"Thor Delta C"}, "Thor Delta C"},
    {{"Thor Delta D"}, "Thor Delta D"},
    {{"Thor Delta E"}, "Thor Delta E"},
    {{"Thor Delta G"}, "Thor Delta G"},
    {{"Thor Delta J"}, "Thor Delta J"},
    {{"Thor Delta L"}, "Thor Delta L"},
    {{"Thor Delta M"}, "Thor Delta M"},
    {{"Thor Delta N"}, "Thor Delta N"},
    {{"Thor SLV-2 Agena B"}, "Thor Agena B"},
    {{"Thor SLV-2 Agena D"}, "Thor Agena D"},
    {{"Thor SLV-2A Agena B"}, "TAT Thor Agena B"},
    {{"Thor SLV-2A Agena D"}, "TAT Thor Agena D"},
    {{"Thorad SLV-2G Agena"}, "LTAT Thor Agena D"},
    {{"Thorad SLV-2H Agena"}, "LTAT Thor Agena D"},
    {{"Thor MG"}, "Thor Burner"},
    {{"Thor DSV"}, "Thor Burner"},
};

constexpr ModelRule kArianeModels[] = {
    {{"Ariane 1"}, "Ariane 1"},
    {{"Ariane 2"}, "Ariane 2"},
    {{"Ariane 3"}, "Ariane 3"},
    {{"Ariane 4"}, "Ariane 4"},
    {{"Ariane 5G"}, "Ariane 5G"},
    {{"Ariane 5E"}, "Ariane 5E"},
};

// "Chang Zheng 11" must come before "Chang Zheng 1".
constexpr ModelRule kChangZhengModels[] = {
    {{"Chang Zheng 11"}, "Chang Zheng 11"},
    {{"Chang Zheng 1"}, "Chang Zheng 1"},
    {{"Chang Zheng 2"}, "Chang Zheng 2"},
    {{"Chang Zheng 3"}, "Chang Zheng 3"},
    {{"Chang Zheng 4"}, "Chang Zheng 4"},
    {{"Chang Zheng 5"}, "Chang Zheng 5"},
    {{"Chang Zheng 6"}, "Chang Zheng 6"},
    {{"Chang Zheng 7"}, "Chang Zheng 7"},
};

constexpr ModelRule kKosmosModels[] = {
    {{"Kosmos 11K63"}, "Kosmos B"},
    {{"Kosmos 63"}, "Kosmos B"},
};

// The first match wins here, so "Soyuz 11A511U2" has to stand before its own prefix "Soyuz
// 11A511U".
constexpr ModelRule kSoyuzModels[] = {
    {{"Soyuz 11A511U2"}, "Soyuz U2"},
    {{"Soyuz 11A511U"}, "Soyuz U"},
    {{"Soyuz-U"}, "Soyuz U"},
    {{"Soyuz-FG"}, "Soyuz Fregat"},
    {{"Soyuz-2-1a", "Soyuz-ST-A"}, "Soyuz 2a"},
    {{"Soyuz-2-1b", "Soyuz-ST-B"}, "Soyuz 2b"},
    {{"Soyuz-2-1v"}, "Soyuz 2v"},
};

constexpr ModelRule kAngaraModels[] = {
    {{"Angara A5"}, "Angara A5"},
    {{"Angara A7"}, "Angara A7"},
    {{"Angara A3"}, "Angara A3"},
    {{"Angara 1.1"}, "Angara 1"},
    {{"Angara 1.2"}, "Angara 1"},
};

// The trailing blank keeps "Titan II " from matching "Titan IIIA". For "Titan 4B" both "Titan 4"
// rows match: the first writes "Titan 4A" and the second, seeing the 'B', overwrites it with
// "Titan 4B".
constexpr ModelRule kTitanModels[] = {
    {{"Titan II "}, "Titan II "},
    {{"Titan IIIA"}, "Titan IIIA"},
    {{"Titan IIIB"}, "Titan IIIB"},
    {{"Titan IIIC"}, "Titan IIIC"},
    {{"Titan IIID"}, "Titan IIID"},
    {{"Titan IIIE"}, "Titan IIIE"},
    {{"Titan 34D"}, "Titan 34D"},
    {{"Titan 34B"}, "Titan 34B"},
    {{"Titan 33B"}, "Titan 34B"},
    {{"Titan 23B"}, "Titan IIIB"},
    {{"Titan 24B"}, "Titan IIIB"},
    {{"Titan 4"}, "Titan 4A"},
    {{"Titan 4"}, "Titan 4B", kUnchanged, ModelTest::PrefixAndUpperB},
};

// "Proton-K/DM-2" matches "Proton-K/D" (Block D) and then "Proton-K/DM-2" (Block DM2). It does not
// match "Proton-K/DM ", whose blank meets the '-'.
constexpr ModelRule kProtonModels[] = {
    {{"Proton-K "}, "Proton 3"},
    {{"Proton-K/D"}, "Proton K Block D"},
    {{"Proton-K/D1"}, "Proton K Block D"},
    {{"Proton-K/D2"}, "Proton K Block D"},
    {{"Proton-K/DM "}, "Proton K Block DM"},
    {{"Proton-K/DM-2"}, "Proton K Block DM2"},
    {{"Proton-M/DM-2"}, "Proton M Block DM2"},
    {{"Proton-M/DM-3"}, "Proton M Block DM3"},
    {{"Proton-M/Briz"}, "Proton M Breeze M"},
    {{"Proton-K/Briz"}, "Proton K Breeze M"},
    {{"Proton-K/17"}, "Proton K DM2"},
};

// The family rule first writes "Atlas SLV", and these rows overwrite it. "Atlas Centaur D" matches
// both Centaur rows and ends with "Atlas Centaur D".
constexpr ModelRule kAtlasModels[] = {
    {{"Atlas 3"}, "Atlas 3", "Atlas III/V"},
    {{"Atlas V"}, "Atlas V", "Atlas III/V"},
    {{"Atlas Able"}, "Atlas Able"},
    {{"Atlas C Able"}, "Atlas Able"},
    {{"Atlas Agena"}, kTrimmedVehicle},
    {{"Atlas E"}, "Atlas E/F"},
    {{"Atlas F"}, "Atlas E/F"},
    {{"Atlas F/Agena"}, "Atlas Agena D"},
    {{"Atlas G"}, "Atlas I"},
    {{"Atlas H"}, "Atlas I"},
    {{"Atlas I "}, "Atlas I"},
    {{"Atlas II"}, "Atlas 2"},
    {{"Atlas B "}, "Atlas B"},
    {{"Atlas Burner"}, "Atlas E/F"},
    {{"Atlas D"}, "Atlas D"},
    {{"Atlas SLV "}, "Atlas SLV"},
    {{"Atlas Centaur"}, "Atlas Centaur C"},
    {{"Atlas Centaur D"}, "Atlas Centaur D"},
    {{"Atlas SLV-3 Agena B"}, "Atlas Agena B"},
    {{"Atlas SLV-3 Agena D"}, "Atlas SLV-3 Agena D"},
    {{"Atlas SLV-3A Agena D"}, "Atlas SLV-3A Agena D"},
    {{"Atlas SLV-3C Centaur"}, "Atlas SLV-3 Centaur"},
    {{"Atlas SLV-3D Centaur"}, "Atlas SLV-3 Centaur D"},
};

// "Delta 4H" first gets "Delta 4000" from "Delta 4", then "Delta IVH" with the family "Delta IV".
constexpr ModelRule kDeltaModels[] = {
    {{"Delta 0"}, "Delta 0xxx"},
    {{"Delta 1"}, "Delta 1000"},
    {{"Delta 2"}, "Delta 2000"},
    {{"Delta 3"}, "Delta 3000"},
    {{"Delta 4"}, "Delta 4000"},
    {{"Delta 5"}, "Delta 5000"},
    {{"Delta 6"}, "Delta 6000"},
    {{"Delta 7"}, "Delta 7000"},
    {{"Delta 8"}, "Delta 8000"},
    {{"Delta 4H"}, "Delta IVH", "Delta IV"},
    {{"Delta 4M"}, "Delta IV", "Delta IV"},
};

// The orbiter's designation is in the alternate name, not in the vehicle name.
constexpr ModelRule kShuttleModels[] = {
    {{"OV-099"}, "Challenger", kUnchanged, ModelTest::AlternateNameIs},
    {{"OV-102"}, "Columbia", kUnchanged, ModelTest::AlternateNameIs},
    {{"OV-103"}, "Discovery", kUnchanged, ModelTest::AlternateNameIs},
    {{"OV-104"}, "Atlantis", kUnchanged, ModelTest::AlternateNameIs},
    {{"OV-105"}, "Endeavour", kUnchanged, ModelTest::AlternateNameIs},
};

constexpr ModelRule kScoutModels[] = {
    {{"Scout X"}, "Scout X"},
    {{"Scout A"}, "Scout A"},
    {{"Scout B"}, "Scout B"},
    {{"Scout D"}, "Scout D"},
    {{"Scout E"}, "Scout D"},
    {{"Scout F"}, "Scout D"},
    {{"Scout G"}, "Scout G"},
};

constexpr ModelRule kTsiklonModels[] = {
    {{"Tsiklon-2A"}, "Tsiklon 2A"},
    {{"Tsiklon-3"}, "Tsiklon 3"},
};
// clang-format on

// ---- Family rules, tried in this order ----
// Where one prefix begins another (Thor/Thorad, N-1 11/N-1, Pegasus XL/Pegasus, Arpa Taurus/Taurus,
// Blue Scout/Scout, Super Strypie/Super Strypi, Jupiter C/Juno) the order decides.

// clang-format off
constexpr FamilyRule kFamilyRules[] = {
    // prefixes                   family              model               nation        models, then
    {{"Thor"},                    "Thor-Delta",       kUnchanged,         "USA",        eachModel(kThorModels)},
    {{"Ariane"},                  "Ariane",           kUnchanged,         "Europe",     eachModel(kArianeModels)},
    {{"Vega"},                    "Vega",             "Vega",             "Europe"},
    {{"Chang Zheng"},             "Chang Zheng",      kVehicle,                "China",      firstModel(kChangZhengModels)},
    {{"Zhuque"},                  "Zhuque",           kVehicle,                "China"},
    {{"Kosmos"},                  "Kosmos",           "Kosmos C",         "Russia",     firstModel(kKosmosModels)},
    {{"Saturn"},                  "Saturn",           kUnchanged,         "USA",        kNoModels, GoOn},
    {{"Vostok"},                  "R-7",              "Vostok",           "Russia",     kNoModels, GoOn},
    {{"Voskhod"},                 "R-7",              "Voskhod",          "Russia"},
    {{"Soyuz"},                   "R-7",              "Soyuz",            "Russia",     firstModel(kSoyuzModels)},
    {{"DF-21"},                   "Dong Feng",        "DF-21",            "China"},
    {{"Epsilon"},                 "Mu",               "Epsilon",          "Japan"},
    {{"Angara"},                  "Angara",           kUnchanged,         "Russia",     firstModel(kAngaraModels)},
    {{"Kuaizhou"},                "Kuaizhou",         "Kuaizhou",         "China"},
    {{"Aerobee"},                 "Aerobee",          "Aerobee",          "USA"},
    {{"Titan"},                   "Titan",            kUnchanged,         "USA",        eachModel(kTitanModels)},
    {{"Proton"},                  "Proton",           kUnchanged,         "Russia",     eachModel(kProtonModels)},
    {{"Super Strypie"},           "Super Strypie",    "Super Strypie",    "USA"},
    {{"Atlas"},                   "Atlas",            "Atlas SLV",        "USA",        eachModel(kAtlasModels)},
    {{"Delta"},                   "Thor-Delta",       kUnchanged,         "USA",        eachModel(kDeltaModels)},
    {{"SPARTA"},                  "Juno",             "SPARTA",           "Australia"},
    {{"Jupiter C"},               "Juno",             "Jupiter-C",        "USA"},
    {{"Juno"},                    "Juno",             "Juno",             "USA"},
    {{"PSLV"},                    "SLV",              "PSLV",             "India"},
    {{"GSLV"},                    "SLV",              "GSLV",             "India"},
    {{"SLV-3 "},                  "SLV",              "SLV",              "India"},
    {{"ASLV"},                    "SLV",              "ASLV",             "India"},
    {{"Feng Bao"},                "Chang Zheng",      "Feng Bao",         "China"},
    {{"KT-"},                     "KT",               kVehicle,                "China",      kNoModels, GoOn},
    {{"Nike"},                    "Nike",             "Nike Cajun",       "USA"},
    {{"Trailblazer"},             "Nike",             "Trailblazer",      "USA"},
    {{"Vanguard"},                "Vanguard",         "Vanguard",         "USA"},
    {{"Conestoga"},               "Conestoga",        "Conestoga",        "USA"},
    {{"Black Arrow"},             "Black Arrow",      "Black Arrow",      "England"},
    {{"Arpa Taurus"},             "Taurus",           "Taurus 1110",      "USA"},
    {{"Taurus"},                  "Taurus",           kTrimmedVehicle,         "USA"},
    {{"Athena"},                  "Athena",           kTrimmedVehicle,         "USA"},
    {{"Antares"},                 "Antares",          kTrimmedVehicle,         "USA"},
    {{"LLV"},                     "Athena",           "Athena-1",         "USA"},
    {{"LMLV"},                    "Athena",           "Athena-1",         "USA"},
    {{"VLS"},                     "VLS",              "VLS",              "Brazil"},
    {{"Space Shuttle"},           "Space Shuttle",    "Space Shuttle",    "USA",        eachModel(kShuttleModels), GoOn},
    {{"NOTS"},                    "NOTS",             "NOTS",             "USA"},
    {{"Energiya"},                "Energiya",         "Energiya",         "Russia"},
    {{"H-1"},                     "H-N",              "H-1",              "Japan"},
    {{"H-II "},                   "H-N",              "H-2",              "Japan"},
    {{"H-IIA"},                   "H-N",              "H-2A",             "Japan"},
    {{"H-IIB"},                   "H-N",              "H-2B",             "Japan"},
    {{"N-1 11"},                  "N-1 (Herkules)",   "N-1",              "Russia"},
    {{"N-1"},                     "H-N",              "N-1",              "Japan"},
    {{"N-2"},                     "H-N",              "N-2",              "Japan"},
    {{"Rockot"},                  "Rockot",           "Rockot",           "Russia"},
    {{"Rokot"},                   "Rockot",           "Rockot",           "Russia"},
    {{"Strela"},                  "Rockot",           "Strela",           "Russia"},
    {{"Paektusan"},               "Taepodong",        "Taepodong 1",      "Northkorea"},
    {{"Unha"},                    "Taepodong",        "Unha",             "Northkorea"},
    {{"Kwangmyongsong"},          "Taepodong",        "Unha",             "Northkorea"},
    {{"Electron"},                "Electron",         "Electron",         "New Zealand"},
    {{"Naro-1"},                  "KSLV",             "Naro 1",           "Southkorea"},
    {{"Safir"},                   "Taepodong",        "Safir",            "Iran"},
    {{"Simorgh"},                 "Taepodong",        "Simorgh",          "Iran"},
    {{"Qased"},                   "Taepodong",        "Qased",            "Iran"},
    {{"K65"},                     "Kosmos",           "Kosmos C",         "Russia"},
    {{"Blue Scout"},              "Scout",            "Blue Scout",       "USA"},
    {{"Scout"},                   "Scout",            kUnchanged,         "USA",        eachModel(kScoutModels), GoOn},
    {{"Super Strypi"},            "Super Strypie",    "Super Strypie",    "USA",        kNoModels, GoOn},
    {{"Zenit"},                   "Zenit",            kUnchanged,         "Russia",     kNoModels, GoOn},
    {{"Zenit-2"},                 kUnchanged,         "Zenit 2",          kUnchanged,   kNoModels, GoOn},
    {{"Zenit-3SL"},               kUnchanged,         "Zenit 3SL",        kUnchanged,   kNoModels, GoOn},
    {{"Zenit-3SLB"},              kUnchanged,         "Zenit 3LB",        kUnchanged,   kNoModels, GoOn},
    {{"Zenit-3SLBF"},             kUnchanged,         "Zenit 3LBF",       kUnchanged,   kNoModels, GoOn},
    {{"Uprated Saturn"},          "Saturn",           "Saturn I",         "USA"},
    {{"Saturn I"},                kUnchanged,         "Saturn I",         kUnchanged,   kNoModels, GoOn},
    {{"Saturn IB"},               kUnchanged,         "Saturn IB",        kUnchanged,   kNoModels, GoOn},
    {{"Saturn V"},                kUnchanged,         "Saturn V",         kUnchanged,   kNoModels, GoOn},
    {{"Sputnik"},                 "R-7",              "Sputnik",          "Russia"},
    {{"Vostok-L"},                "R-7",              "Luna",             kUnchanged},
    {{"Molniya"},                 "R-7",              "Molniya",          "Russia"},
    {{"Tsiklon"},                 "Tsiklon",          "Tsiklon 2",        "Russia",     eachModel(kTsiklonModels)},
    {{"R-36O"},                   "Tsiklon",          "FOBS",             "Russia"},
    {{"Diamant"},                 "Diamant",          kTrimmedVehicle,         "France"},
    {{"Europa"},                  "Europa",           kTrimmedVehicle,         "Europe"},
    {{"Dnepr"},                   "Dnepr",            kTrimmedVehicle,         "Russia"},
    {{"Falcon"},                  "Falcon",           kTrimmedVehicle,         "USA"},
    {{"Shtil"},                   "Shtil",            kTrimmedVehicle,         "Russia"},
    {{"Start"},                   "Start",            kTrimmedVehicle,         "Russia"},
    {{"Volna"},                   "Shtil",            kTrimmedVehicle,         "Russia"},
    {{"Shavit"},                  "Shavit",           kTrimmedVehicle,         "Israel"},
    {{"Mu"},                      "Mu",               kTrimmedVehicle,         "Japan"},
    {{"Lambda"},                  "Mu",               kTrimmedVehicle,         "Japan"},
    {{"M-V"},                     "Mu",               "Mu V",             "Japan"},
    {{"Pegasus XL"},              "Pegasus",          "Pegasus XL",       "USA"},
    {{"Pegasus"},                 "Pegasus",          "Pegasus",          "USA"},
    {{"Minotaur"},                "Minotaur",         kTrimmedVehicle,         "USA"},
    {{"Commercial Titan"},        "Titan",            "Commercial Titan", "USA"},
    {{"UR-500"},                  "Proton",           "Proton 2",         "Russia"},
    {{"LM AS"},                   "Lunar Module",     "Ascent Stage",     "USA"},
    {{"E-8"},                     "Luna E-8",         "Ascent Stage",     "Russia"},
    {{"SS-520"},                  "NL-520",           kVehicle,                "Japan"},
    {{"OS-M", "Shuang Quxian", "Jielong", "Gushenxing "},
                                  "Private Chinese",  kVehicle,                "China"},
    {{"LauncherOne", "Astra"},    "Small US-Com.",    kVehicle,                "USA"},
};
// clang-format on

constexpr auto kFamilyIndex = indexByFirstChar(kFamilyRules);

// Longer vehicle names are tested only on their first 20 characters, and longer prefixes never
// match.
constexpr std::size_t kTestWidth = 20;

// The vehicle padded to 20 characters and upper-cased, so a prefix ending in a blank also matches a name
// that ends there.
class TestText {
public:
    explicit TestText(std::string_view vehicle)
    {
        // Positions past the name's end become blanks, so "Titan II" tests as "TITAN II" followed
        // by blanks and matches the prefix "Titan II ".
        for (std::size_t i = 0; i < kTestWidth; ++i)
            m_chars[i] = i < vehicle.size() ? upperChar(vehicle[i]) : ' ';
    }

    bool begins(std::string_view prefix) const
    {
        // An empty prefix must not match, since it stands for an unused spelling slot.
        if (prefix.empty() || prefix.size() > kTestWidth)
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (m_chars[i] != upperChar(prefix[i]))
                return false;
        return true;
    }

    char first() const { return m_chars[0]; }

    bool beginsWithAny(const Spellings& prefixes) const
    {
        for (std::string_view p : prefixes)
            if (begins(p))
                return true;
        return false;
    }

private:
    char m_chars[kTestWidth];
};

bool equalsAny(std::string_view text, const Spellings& spellings)
{
    // Empty slots are skipped, so an empty site key or a blank alternate name never matches an
    // unused spelling.
    for (std::string_view s : spellings)
        if (!s.empty() && text == s)
            return true;
    return false;
}

template <std::size_t N> void applyRuleValue(BoundedString<N>& field, const Value& value, std::string_view vehicle)
{
    // The switch covers every Source, so any other value leaves the field unchanged.
    switch (value.source) {
    case Value::Source::Unchanged: return;
    case Value::Source::Text: field = value.text; return;
    case Value::Source::Vehicle: field = vehicle; return;
    case Value::Source::TrimmedVehicle: field = trimmed(vehicle); return;
    }
}

bool modelApplies(const ModelRule& rule, const TestText& test, const LaunchRecord& record)
{
    switch (rule.test) {
    case ModelTest::Prefix: return test.beginsWithAny(rule.when);
    case ModelTest::PrefixAndUpperB:
        // The 'B' is searched in the stored vehicle name, case-sensitively, while the prefix test
        // ignores case.
        return test.beginsWithAny(rule.when) && record.vehicle.view().find('B') != std::string_view::npos;
    case ModelTest::AlternateNameIs: return equalsAny(trimmed(record.alternateName.view()), rule.when);
    }
    // Reached only for a test value outside the enumeration; such a rule never applies.
    return false;
}

// ---- Sites ----

enum class SiteTest : std::uint8_t {
    Key,        // the site key equals one of the spellings
    KeyBegins,  // the site key begins with one of the spellings
    SiteBegins, // the stored Site text begins with one of the spellings, case-sensitive
};

struct SiteRule {
    SiteTest test;
    Spellings when;
    std::string_view spaceport;
};

// clang-format off
constexpr SiteRule kSiteRules[] = {
    {SiteTest::Key,        {"CC"},                          "Cape Canaveral"},
    {SiteTest::Key,        {"KSC"},                         "Kennedy Space Center"},
    {SiteTest::Key,        {"V", "VS"},                     "Vandenberg Air Force Base"},
    {SiteTest::Key,        {"CSG"},                         "Centre Spatial Guyanais"},
    {SiteTest::Key,        {"VOST"},                        "Vostochny"},
    {SiteTest::Key,        {"WEN"},                         "Wenchang"},
    // Before the "-5" rule: NIIP-53 also begins with NIIP-5.
    {SiteTest::SiteBegins, {"GIK-1", "GIK-53", "NIIP-53"},  "Plesetsk"},
    {SiteTest::SiteBegins, {"GIK-5", "NIIP-5"},             "Baikonur"},
    {SiteTest::SiteBegins, {"GIK-2"},                       "Svobodny"},
    {SiteTest::Key,        {"NIIP", "GNIIP", "GNIIPV"},     "Plesetsk"},
    {SiteTest::Key,        {"WOO"},                         "Woomera"},
    {SiteTest::Key,        {"WI", "MARS"},                  "Wallops Island"},
    {SiteTest::Key,        {"TYSC"},                        "Taiyuan Space Center"},
    {SiteTest::Key,        {"ALCA"},                        "Alcantara Space Center"},
    {SiteTest::Key,        {"GTSMP"},                       "Nenoksa Test Range"},
    {SiteTest::Key,        {"GTSP"},                        "Kapustin Yar"},
    {SiteTest::Key,        {"HMG"},                         "Hammaguir"},
    {SiteTest::Key,        {"JQ"},                          "Jiuquan Space Center"},
    {SiteTest::Key,        {"KASC", "USC"},                 "Kagoshima Space Center"},
    {SiteTest::Key,        {"KLC"},                         "Kodiak Island"},
    {SiteTest::Key,        {"KMR"},                         "Kwajalein Island"},
    {SiteTest::KeyBegins,  {"KAU"},                         "Kauai Test facillity"},
    {SiteTest::Key,        {"K"},                           "Barent Sea Launch Area"},
    {SiteTest::Key,        {"NARO"},                        "Naro Spaceport"},
    {SiteTest::Key,        {"ODYSSEY"},                     "Odyssey Plattform"},
    {SiteTest::Key,        {"PA"},                          "Point Arguello"},
    {SiteTest::Key,        {"PALB"},                        "Palmachim Beach"},
    {SiteTest::Key,        {"TONGH"},                       "North Korea Test Range"},
    {SiteTest::Key,        {"SHAR"},                        "Sriharikota Range"},
    {SiteTest::Key,        {"SMLC"},                        "San Marco Launch Complex"},
    {SiteTest::Key,        {"SPFL"},                        "Spaceport Florida"},
    {SiteTest::Key,        {"TNSC"},                        "Tanegashima Space Center"},
    {SiteTest::Key,        {"SEM"},                         "Shahroud, Semnan"},
    {SiteTest::Key,        {"YAS"},                         "Jasni"},
    {SiteTest::Key,        {"XSC"},                         "Xichang Space Center"},
    {SiteTest::Key,        {"SOHAE"},                       "Sohae Sat. Launching Station"},
    {SiteTest::Key,        {"MAHIA"},                       "MAHIA"}, // the key itself
    {SiteTest::Key,        {"HADC"},                        "Holloman Air Dev. Center"},
    {SiteTest::Key,        {"PSCA"},                        "Pacific Spaceport Complex"},
    {SiteTest::Key,        {"F", "NB", "L", "B"},           "Air"},
};
// clang-format on

// The key and the stored Site begin with the same letter, up to case.
constexpr auto kSiteIndex = indexByFirstChar(kSiteRules);

bool beginsWithAnyOf(std::string_view text, const Spellings& spellings)
{
    for (std::string_view s : spellings)
        if (!s.empty() && text.substr(0, s.size()) == s)
            return true;
    return false;
}

bool siteApplies(const SiteRule& rule, std::string_view key, std::string_view site)
{
    switch (rule.test) {
    case SiteTest::Key: return equalsAny(key, rule.when);
    case SiteTest::KeyBegins: return beginsWithAnyOf(key, rule.when);
    case SiteTest::SiteBegins: return beginsWithAnyOf(site, rule.when);
    }
    return false;
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

// Family and model start as "UNK" and stay so when no rule matches; nation is kept as it was
// unless a matching rule sets it.
void classifyLauncher(LaunchRecord& record)
{
    record.family = "UNK";
    record.model = "UNK";
    const std::string_view vehicle = record.vehicle.view();
    const TestText test(vehicle);
    // Only rules with a spelling that begins with the name's first letter come up, in table order.
    // Order still matters where one prefix begins another. For "Zenit-3SLB", "Zenit" sets family
    // and nation and goes on, then "Zenit-3SL" and "Zenit-3SLB" each overwrite the model, ending
    // with "Zenit 3LB". "Zenit-3SLBF" fails on the blank.
    for (const std::uint8_t number : kFamilyIndex.candidates(test.first())) {
        const FamilyRule& rule = kFamilyRules[number];
        if (!test.beginsWithAny(rule.when))
            continue;
        // With kUnchanged these calls keep what an earlier GoOn rule wrote. "Vostok-L" takes
        // family "R-7" and model "Luna" and keeps the nation set by "Vostok".
        applyRuleValue(record.family, rule.family, vehicle);
        applyRuleValue(record.model, rule.model, vehicle);
        applyRuleValue(record.nation, rule.nation, vehicle);
        // kNoModels has an empty span, so this loop does nothing for it.
        for (const ModelRule& model : rule.models.rules) {
            if (!modelApplies(model, test, record))
                continue;
            applyRuleValue(record.model, model.model, vehicle);
            applyRuleValue(record.family, model.family, vehicle);
            // Returns before the Then check, so a firstModel family with a matching model never
            // goes on.
            if (rule.models.kind == ModelKind::First)
                return;
        }
        if (rule.then == Then::End)
            return;
    }
}

void classifySite(LaunchRecord& record)
{
    // "Moon" is also the result for an empty site and for a site that no rule matches.
    record.spaceport = "Moon";
    const std::string_view site = record.site.view();
    if (site.empty())
        return;
    // The key never gets longer than the site, so its capacity is enough.
    char key[decltype(record.site)::capacity];
    std::size_t length = 0;
    // The key is the run of leading letters, upper-cased: "CC LC-17" gives "CC". A site that
    // begins with a digit or a sign gives an empty key, which no Key rule matches.
    while (length < site.size() && isAsciiLetter(site[length])) {
        key[length] = upperChar(site[length]);
        ++length;
    }
    const std::string_view keyView(key, length);
    // The first match ends the search. "NIIP-5..." has the key "NIIP", which the Plesetsk Key rule
    // would take, but the earlier Baikonur SiteBegins rule matches first.
    for (const std::uint8_t number : kSiteIndex.candidates(site.front())) {
        const SiteRule& rule = kSiteRules[number];
        if (siteApplies(rule, keyView, site)) {
            record.spaceport = rule.spaceport;
            return;
        }
    }
}

} // namespace skyledger
