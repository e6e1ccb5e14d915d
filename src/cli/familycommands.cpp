/*
 * Provides the family-pages command. It first reads the stored family statistics settings from the
 * settings file. Then the options override those settings and the session's run settings: the HTML
 * folder, the column choice and the chart sections. After that it decides whether pictures are
 * drawn and where they go, calls launcherFamilyPages, and prints each of its notes as an info
 * message. The order matters, because the picture folder is derived from the HTML folder set
 * earlier.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "session/familypages.h"

namespace skyledger::cli {

const char* const kFamilyUsage = R"(
The launcher family web site ("Launcher Family Stats complete"):
  family-pages INDEX [--minimum N] [--charts LIST] [--no-charts] [--others TEXT]
                                  a page per launcher family of the full table with its whole
                                  history ("<family>-starts" + the extension of INDEX), the
                                  families with fewer than N launches on one page
                                  ("verschiedene-raketen", titled TEXT), the overviews by
                                  family, nation and spaceport of the current selection
                                  ("weltweit-familie", "weltweit-laender",
                                  "weltweit-startplaetze"), and the index page INDEX linking
                                  them all; prints "N Files created!". The pages go into the
                                  folder of INDEX (a bare name: the stored HTML folder), the
                                  pictures into the stored chart folder (none stored: beside the
                                  pages). An existing page keeps what stands outside its markers.
    --charts LIST  the sections of each family page, separated by commas: submodel-years,
                   year-stats, submodel, payloads-submodel, success-year, summarized, xy
                   (default: "Included Charts:" as stored)
    --no-charts    no pictures at all
    --columns 0,1,...  the columns of the launch tables (default: the export choice as stored)
)";

namespace {

// The command line's names of the "Included Charts:" entries, in list order.
constexpr std::array<std::string_view, kFamilyChartCount> kChartNames = {
    "submodel-years", "year-stats", "submodel", "payloads-submodel", "success-year", "summarized", "xy",
};

// Starts with every section off and turns on only the named ones, and naming a section twice does
// no harm. "year-stats, xy" sets indexes 1 and 6. An empty item, as in "xy," or an empty text,
// matches no name and throws.
std::array<bool, kFamilyChartCount> parseCharts(const std::string& text)
{
    std::array<bool, kFamilyChartCount> charts{};
    std::size_t start = 0;
    // Using <= makes the item after the last comma get checked too.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = trimmed(std::string_view(text).substr(start, comma - start));
        const auto it = std::find(kChartNames.begin(), kChartNames.end(), name);
        if (it == kChartNames.end())
            throw UsageError("--charts takes submodel-years, year-stats, submodel, payloads-submodel, success-year, "
                             "summarized and xy separated by commas");
        // The position in kChartNames is the index of the section in the stored list.
        charts[static_cast<std::size_t>(it - kChartNames.begin())] = true;
        start = comma + 1;
    }
    return charts;
}

void familyPages(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--minimum", "--charts", "--others", "--columns"}, {"--no-charts"});
    const fs::path index = outputFile(a, "family-pages");
    FamilyPagesOptions options;
    // The stored settings are read first, so each option overrides only what it names.
    readSettings(IniFile(c.session.folders().settingsFile()), familyStatsSettingEntries(), options.settings);
    FamilyStatsSettings& s = options.settings;
    // A bare name such as "index.html" keeps the stored HTML folder. "out/index.html" sets it to
    // the absolute path of out.
    if (index.has_parent_path())
        c.session.settings().folders.html = fs::absolute(index).parent_path();
    // Only the file name is kept here; the folder lives in the run settings.
    s.indexFile = index.filename().string();
    if (a.named.count("--minimum"))
        s.minimum = static_cast<int>(countOption(a.named.at("--minimum"), "--minimum"));
    if (const auto charts = a.named.find("--charts"); charts != a.named.end())
        s.charts = parseCharts(charts->second);
    if (const auto others = a.named.find("--others"); others != a.named.end())
        s.othersLabel = utf8ToCp1252(others->second);
    if (const auto columns = a.named.find("--columns"); columns != a.named.end()) {
        // --columns replaces the whole column choice of the session: all columns are cleared, then
        // the given ids are set. Repeating an id is harmless.
        ColumnFlags& chosen = c.session.settings().columns;
        chosen.fill(false);
        for (FieldId id : parseFieldList(columns->second, "--columns"))
            chosen[id] = true;
    }
    options.pictures = !a.has("--no-charts");
    // This must follow the HTML folder change above. For "out/index.html" with no stored chart
    // folder, the pictures go into the absolute out folder.
    if (options.pictures)
        picturesBesidePage(c, c.session.settings().folders.html / s.indexFile);
    // Notes go out as info messages, so they never raise the error count that decides the exit
    // code.
    for (const std::string& note : launcherFamilyPages(c.session, options, c.services).notes)
        c.services.messages.info(note);
}

} // namespace

const std::vector<CliCommand>& familyCommands()
{
    static const std::vector<CliCommand> commands = {
        {"family-pages", familyPages},
    };
    return commands;
}

} // namespace skyledger::cli
