/*
 * Table-driven checks of classifyLauncher and classifySite. Each row gives a record's input fields
 * and the values the classifier must leave in it. Each test fills a fresh record with those
 * inputs, puts marker values into the output fields, runs the classifier and compares field by
 * field. The rows fix which rule wins, how case and trailing blanks count, and what an unmatched
 * name leaves.
 */
#include "io/classification.h"

#include <gtest/gtest.h>

#include <string_view>

namespace skyledger {
namespace {

// One launcher row: the first two members are copied into the record, and the last three are the
// values expected afterwards.
struct LauncherCase {
    std::string_view vehicle; // as the reader stores it, mostly with one trailing blank
    // Non-empty only in the Space Shuttle rows, where it picks the model: " OV-105 " gives
    // Endeavour, while "ov-099 " and "OV-1021 " fall back to Space Shuttle.
    std::string_view alternateName;
    std::string_view family;
    // Some rows expect the vehicle text verbatim, with its trailing blank, as "Zhuque-2 " and
    // "KT-2 " do. Others expect "UNK" when the family is found but no model rule applies, as for
    // "Thor " and "Saturn X ".
    std::string_view model;
    // kNationBefore here means the classifier must leave the nation as it was.
    std::string_view nation;
};

// Marker written into the nation before each call. Rows expecting it, such as "Falke 1 ", the
// empty vehicle and "Gushenxing-1 ", show that an unmatched vehicle keeps its nation while family
// and model become "UNK". Only the hyphen separates "Gushenxing-1 " from the matched "Gushenxing 1
// ".
constexpr std::string_view kNationBefore = "Before";

// clang-format off
constexpr LauncherCase kLauncherCases[] = {
    // Padding lets "Thor Delta " match a name that ends there; case is ignored.
    {"Thor Delta",            "", "Thor-Delta",    "Thor Delta",            "USA"},
    {"thor delta a ",         "", "Thor-Delta",    "Thor Delta A",          "USA"},
    {"Thor Agena B ",         "", "Thor-Delta",    "Thor Agena B",          "USA"},
    {"Thor SLV-2A Agena D ",  "", "Thor-Delta",    "TAT Thor Agena D",      "USA"},
    {"Thorad SLV-2G Agena ",  "", "Thor-Delta",    "LTAT Thor Agena D",     "USA"},
    {"Thor ",                 "", "Thor-Delta",    "UNK",                   "USA"},
    {"Ariane 5ECA ",          "", "Ariane",        "Ariane 5E",             "Europe"},
    {"Vega ",                 "", "Vega",          "Vega",                  "Europe"},
    // First: 11 before 1, no match keeps the stored vehicle with its blank.
    {"Chang Zheng 2F ",       "", "Chang Zheng",   "Chang Zheng 2",         "China"},
    {"Chang Zheng 11 ",       "", "Chang Zheng",   "Chang Zheng 11",        "China"},
    {"Chang Zheng 1D ",       "", "Chang Zheng",   "Chang Zheng 1",         "China"},
    {"Chang Zheng 8 ",        "", "Chang Zheng",   "Chang Zheng 8 ",        "China"},
    {"Zhuque-2 ",             "", "Zhuque",        "Zhuque-2 ",             "China"},
    {"Kosmos 11K63 ",         "", "Kosmos",        "Kosmos B",              "Russia"},
    {"Kosmos-3M ",            "", "Kosmos",        "Kosmos C",              "Russia"},
    // Saturn goes on to the model rules further down.
    {"Saturn IB ",            "", "Saturn",        "Saturn IB",             "USA"},
    {"Saturn I ",             "", "Saturn",        "Saturn I",              "USA"},
    {"Saturn V ",             "", "Saturn",        "Saturn V",              "USA"},
    {"Saturn X ",             "", "Saturn",        "UNK",                   "USA"},
    {"Uprated Saturn I ",     "", "Saturn",        "Saturn I",              "USA"},
    {"Vostok-L 8K72 ",        "", "R-7",           "Luna",                  "Russia"},
    {"Vostok 8K72K ",         "", "R-7",           "Vostok",                "Russia"},
    {"Voskhod 11A57 ",        "", "R-7",           "Voskhod",               "Russia"},
    {"Sputnik 8K71PS ",       "", "R-7",           "Sputnik",               "Russia"},
    {"Molniya-M ",            "", "R-7",           "Molniya",               "Russia"},
    {"Soyuz 11A511U2 ",       "", "R-7",           "Soyuz U2",              "Russia"},
    {"Soyuz 11A511U ",        "", "R-7",           "Soyuz U",               "Russia"},
    {"Soyuz-2-1a ",           "", "R-7",           "Soyuz 2a",              "Russia"},
    {"Soyuz-ST-B ",           "", "R-7",           "Soyuz 2b",              "Russia"},
    {"Soyuz-FG ",             "", "R-7",           "Soyuz Fregat",          "Russia"},
    {"Soyuz 11A511 ",         "", "R-7",           "Soyuz",                 "Russia"},
    {"DF-21 ",                "", "Dong Feng",     "DF-21",                 "China"},
    {"Epsilon ",              "", "Mu",            "Epsilon",               "Japan"},
    {"Angara 1.2 ",           "", "Angara",        "Angara 1",              "Russia"},
    {"Angara A5 ",            "", "Angara",        "Angara A5",             "Russia"},
    // Titan: each, last wins; 4B needs an upper-case B in the stored text.
    {"Titan II GLV ",         "", "Titan",         "Titan II ",             "USA"},
    {"Titan IIIC ",           "", "Titan",         "Titan IIIC",            "USA"},
    {"Titan 33B ",            "", "Titan",         "Titan 34B",             "USA"},
    {"Titan 401B ",           "", "Titan",         "Titan 4B",              "USA"},
    {"Titan 401A ",           "", "Titan",         "Titan 4A",              "USA"},
    {"titan 401b ",           "", "Titan",         "Titan 4A",              "USA"},
    {"Commercial Titan ",     "", "Titan",         "Commercial Titan",      "USA"},
    {"Proton-K ",             "", "Proton",        "Proton 3",              "Russia"},
    {"Proton-K/DM-2 ",        "", "Proton",        "Proton K Block DM2",    "Russia"},
    {"Proton-K/DM ",          "", "Proton",        "Proton K Block DM",     "Russia"},
    {"Proton-M/Briz-M ",      "", "Proton",        "Proton M Breeze M",     "Russia"},
    {"UR-500 ",               "", "Proton",        "Proton 2",              "Russia"},
    {"Super Strypie ",        "", "Super Strypie", "Super Strypie",         "USA"},
    {"Super Strypi ",         "", "Super Strypie", "Super Strypie",         "USA"},
    // Atlas: a model may change the family.
    {"Atlas V 401 ",          "", "Atlas III/V",   "Atlas V",               "USA"},
    {"Atlas 3A ",             "", "Atlas III/V",   "Atlas 3",               "USA"},
    {"Atlas LV-3B ",          "", "Atlas",         "Atlas SLV",             "USA"},
    {"Atlas Agena B ",        "", "Atlas",         "Atlas Agena B",         "USA"},
    {"Atlas F/Agena D ",      "", "Atlas",         "Atlas Agena D",         "USA"},
    {"Atlas Centaur D ",      "", "Atlas",         "Atlas Centaur D",       "USA"},
    {"Atlas I ",              "", "Atlas",         "Atlas I",               "USA"},
    {"Atlas SLV-3A Agena D",  "", "Atlas",         "Atlas SLV-3A Agena D",  "USA"},
    {"Delta 7925 ",           "", "Thor-Delta",    "Delta 7000",            "USA"},
    {"Delta 4H ",             "", "Delta IV",      "Delta IVH",             "USA"},
    {"Delta 4M+(4,2) ",       "", "Delta IV",      "Delta IV",              "USA"},
    {"Delta II ",             "", "Thor-Delta",    "UNK",                   "USA"},
    {"SPARTA ",               "", "Juno",          "SPARTA",                "Australia"},
    {"Jupiter C ",            "", "Juno",          "Jupiter-C",             "USA"},
    {"Juno II ",              "", "Juno",          "Juno",                  "USA"},
    {"SLV-3 ",                "", "SLV",           "SLV",                   "India"},
    {"PSLV-XL ",              "", "SLV",           "PSLV",                  "India"},
    {"KT-2 ",                 "", "KT",            "KT-2 ",                 "China"},
    {"Black Arrow ",          "", "Black Arrow",   "Black Arrow",           "England"},
    {"Arpa Taurus ",          "", "Taurus",        "Taurus 1110",           "USA"},
    {"Taurus 3210 ",          "", "Taurus",        "Taurus 3210",           "USA"},
    {"VLS-1 ",                "", "VLS",           "VLS",                   "Brazil"},
    // Orbiters compare the trimmed alternate name exactly, case and all.
    {"Space Shuttle ",        "OV-103 ",   "Space Shuttle", "Discovery",    "USA"},
    {"Space Shuttle ",        " OV-105 ",  "Space Shuttle", "Endeavour",    "USA"},
    {"Space Shuttle ",        "ov-099 ",   "Space Shuttle", "Space Shuttle", "USA"},
    {"Space Shuttle ",        "OV-1021 ",  "Space Shuttle", "Space Shuttle", "USA"},
    {"H-II ",                 "", "H-N",           "H-2",                   "Japan"},
    {"H-IIA 202 ",            "", "H-N",           "H-2A",                  "Japan"},
    {"N-1 11A52 ",            "", "N-1 (Herkules)", "N-1",                  "Russia"},
    {"N-1 ",                  "", "H-N",           "N-1",                   "Japan"},
    {"Rokot ",                "", "Rockot",        "Rockot",                "Russia"},
    {"Kwangmyongsong ",       "", "Taepodong",     "Unha",                  "Northkorea"},
    {"Electron ",             "", "Electron",      "Electron",              "New Zealand"},
    {"Naro-1 ",               "", "KSLV",          "Naro 1",                "Southkorea"},
    {"Safir-1A ",             "", "Taepodong",     "Safir",                 "Iran"},
    {"Blue Scout Jr ",        "", "Scout",         "Blue Scout",            "USA"},
    {"Scout X-4 ",            "", "Scout",         "Scout X",               "USA"},
    {"Scout F-1 ",            "", "Scout",         "Scout D",               "USA"},
    {"Scout ",                "", "Scout",         "UNK",                   "USA"},
    // Zenit goes on through its sub rules: the last one that applies wins.
    {"Zenit-3SL ",            "", "Zenit",         "Zenit 3SL",             "Russia"},
    {"Zenit-3SLBF ",          "", "Zenit",         "Zenit 3LBF",            "Russia"},
    {"Zenit-2 ",              "", "Zenit",         "Zenit 2",               "Russia"},
    {"Zenit-3F ",             "", "Zenit",         "UNK",                   "Russia"},
    {"Tsiklon-3 ",            "", "Tsiklon",       "Tsiklon 3",             "Russia"},
    {"Tsiklon-2 ",            "", "Tsiklon",       "Tsiklon 2",             "Russia"},
    {"Diamant B ",            "", "Diamant",       "Diamant B",             "France"},
    {"Shavit-2 ",             "", "Shavit",        "Shavit-2",              "Israel"},
    {"Mu-3S-II ",             "", "Mu",            "Mu-3S-II",              "Japan"},
    {"M-V ",                  "", "Mu",            "Mu V",                  "Japan"},
    {"Pegasus XL ",           "", "Pegasus",       "Pegasus XL",            "USA"},
    {"Pegasus H ",            "", "Pegasus",       "Pegasus",               "USA"},
    {"Falcon 9 ",             "", "Falcon",        "Falcon 9",              "USA"},
    {"LM AS ",                "", "Lunar Module",  "Ascent Stage",          "USA"},
    {"E-8 ",                  "", "Luna E-8",      "Ascent Stage",          "Russia"},
    {"SS-520 ",               "", "NL-520",        "SS-520 ",               "Japan"},
    {"Jielong-3 ",            "", "Private Chinese", "Jielong-3 ",          "China"},
    {"Gushenxing 1 ",         "", "Private Chinese", "Gushenxing 1 ",       "China"},
    {"Gushenxing-1 ",         "", "UNK",           "UNK",                   kNationBefore},
    {"Astra Rocket 3 ",       "", "Small US-Com.", "Astra Rocket 3 ",       "USA"},
    // Unknown or empty names keep the nation the record had.
    {"Falke 1 ",              "", "UNK",           "UNK",                   kNationBefore},
    {"",                      "", "UNK",           "UNK",                   kNationBefore},
};
// clang-format on

TEST(ClassifyLauncher, FollowsTheFamilyAndModelRules)
{
    // All rows run in one test. SCOPED_TRACE tags each failing expectation with the row's vehicle
    // and alternate name, and the loop continues, so one run shows every mismatching row.
    for (const LauncherCase& c : kLauncherCases) {
        SCOPED_TRACE(testing::Message() << "Vehicle \"" << c.vehicle << "\", alternate name \"" << c.alternateName
                                        << '"');
        // A fresh record for each row, so nothing from an earlier row carries into the next.
        LaunchRecord record;
        record.vehicle = c.vehicle;
        record.alternateName = c.alternateName;
        // No row expects "stale", so a family or model left unwritten fails the comparison.
        record.family = "stale";
        record.model = "stale";
        record.nation = kNationBefore;
        // The nation follows the family the rules pick. "N-1 11A52 " gives family N-1 (Herkules)
        // with nation Russia, while "N-1 " gives H-N with Japan. "Delta 7925 " lands in
        // Thor-Delta, but "Delta 4H " lands in Delta IV.
        classifyLauncher(record);
        // view() compares the stored text with its padding, so a trailing blank in an expected
        // value counts.
        EXPECT_EQ(record.family.view(), c.family);
        EXPECT_EQ(record.model.view(), c.model);
        // Checked for every row, including those that expect the nation unchanged.
        EXPECT_EQ(record.nation.view(), c.nation);
    }
}

// One site row: the site text in and the spaceport expected out. The nation is not part of the row
// because the test requires it unchanged.
struct SiteCase {
    std::string_view site;
    std::string_view spaceport;
};

// clang-format off
constexpr SiteCase kSiteCases[] = {
    {"NIIP-53 LC133",   "Plesetsk"},
    {"NIIP-5 LC1",      "Baikonur"},
    {"niip-5 LC1",      "Plesetsk"},   // case-sensitive beginning fails, the key NIIP applies
    {"GIK-1 LC43/4",    "Plesetsk"},
    {"GIK-5 LC200/39",  "Baikonur"},
    {"GIK-2 LC5",       "Svobodny"},
    {"gik-5 LC1",       "Moon"},
    {"GNIIPV LC32",     "Plesetsk"},
    {"Kauai",           "Kauai Test facillity"},
    {"KAU LC1",         "Kauai Test facillity"},
    {"KA",              "Moon"},
    {"",                "Moon"},
    {"XYZ LC1",         "Moon"},
    {"17 LC1",          "Moon"},
    {"cc LC17A",        "Cape Canaveral"},
    {"KSC LC39A",       "Kennedy Space Center"},
    {"V SLC4E",         "Vandenberg Air Force Base"},
    {"VS SLC2W",        "Vandenberg Air Force Base"},
    {"VAFB",            "Moon"},
    {"MARS LA0B",       "Wallops Island"},
    {"USC LA",          "Kagoshima Space Center"},
    {"K-407",           "Barent Sea Launch Area"},
    {"PA SLC1",         "Point Arguello"},
    {"PALB",            "Palmachim Beach"},
    {"SEM LC1",         "Shahroud, Semnan"},
    {"SOHAE",           "Sohae Sat. Launching Station"},
    {"Mahia LC1A",      "MAHIA"},
    {"F",               "Air"},
    {"NB-52B Edwards",  "Air"},
    {"L-1011 Stargazer","Air"},
    {"B-52",            "Air"},
};
// clang-format on

TEST(ClassifySite, FollowsTheSiteRules)
{
    // The rows fix three behaviours. The number after a prefix can pick the spaceport, as
    // "NIIP-53" gives Plesetsk and "NIIP-5" gives Baikonur. Anything no rule matches, including
    // "", "KA", "XYZ LC1" and "VAFB", gives "Moon". Sites such as "F", "NB-52B Edwards", "L-1011
    // Stargazer" and "B-52" give "Air".
    for (const SiteCase& c : kSiteCases) {
        SCOPED_TRACE(testing::Message() << "Site \"" << c.site << '"');
        LaunchRecord record;
        record.site = c.site;
        // No row expects "stale", so a spaceport left unwritten fails.
        record.spaceport = "stale";
        // The same nation marker as the launcher test, here showing that classifySite writes only
        // the spaceport.
        record.nation = kNationBefore;
        classifySite(record);
        EXPECT_EQ(record.spaceport.view(), c.spaceport);
        // Every site row, matched or not, expects the nation unchanged.
        EXPECT_EQ(record.nation.view(), kNationBefore);
    }
}

} // namespace
} // namespace skyledger
