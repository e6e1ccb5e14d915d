// The settings file: the INI reader, the control states of every dialog, the window places and
// the run's settings as the outputs use them.

#include "harness.h"
#include "support.h"

#include "base/cp1252.h"
#include "base/errors.h"
#include "chart/chartframework.h"
#include "report/csvwriter.h"
#include "report/launchtable.h"
#include "selection/dialogcontrols.h"
#include "session/runsettings.h"
#include "session/session.h"
#include "settings/controlstates.h"
#include "settings/delimiters.h"
#include "settings/formposition.h"
#include "settings/inifile.h"
#include "settings/tablecolors.h"

#include <iterator>

namespace skyledger::fuzz {

namespace {

// Whatever a file holds, its values read back from its text, and again once written.
void checkIniRoundTrip(const IniFile& ini)
{
    IniFile rewritten = IniFile::fromText(ini.text());
    for (const std::string& section : ini.sections())
        for (const std::string& key : ini.keys(section)) {
            const auto value = ini.value(section, key);
            check(rewritten.value(section, key) == value, "the INI text reads back as it was read");
            rewritten.writeString(section, key, *value);
        }
    const IniFile reread = IniFile::fromText(rewritten.text());
    for (const std::string& section : ini.sections())
        for (const std::string& key : ini.keys(section))
            check(reread.value(section, key) == ini.value(section, key), "a value written reads back as written");
}

// One control of every kind, as a window hands them to the store.
std::vector<ControlValue> everyKind()
{
    std::vector<ControlValue> values;
    for (int kind = 0; kind <= static_cast<int>(ControlKind::Memo); ++kind)
        values.emplace_back("c" + std::to_string(kind), static_cast<ControlKind>(kind));
    for (ControlValue& v : values)
        if (v.kind() == ControlKind::CheckListBox)
            v.setItemCount(5);
    return values;
}

} // namespace

int settings(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = asText(data, size);
    const IniFile ini = IniFile::fromText(decodeTextFileBytes(std::string(bytes)));
    for (const std::string& section : ini.sections())
        for (const std::string& key : ini.keys(section)) {
            (void)ini.readInteger(section, key, 0);
            (void)ini.readBool(section, key, false);
            (void)ini.readFloat(section, key, 0);
        }
    checkIniRoundTrip(ini);

    // The stores read the file itself, with its backup beside it.
    const fs::path folder = emptyScratchFolder();
    const Folders folders{folder, folder};
    const fs::path file = folders.settingsFile();
    writeFileAtomic(file, bytes);

    const struct {
        std::vector<ControlSpec> specs;
        std::string_view section;
        void (*convert)(const ControlList&);
    } dialogs[] = {
        {selectionFormControls(), kSelectionFormSection, [](const ControlList& c) { (void)selectionFromControls(c); }},
        {dateSelectionFormControls(), kDateSelectionFormSection,
         [](const ControlList& c) { (void)dateSelectionFromControls(c); }},
        {specificDayControls(), "Schritt1", [](const ControlList& c) { (void)specificDayFromControls(c); }},
        {sortingFormControls(), kSortingFormSection, [](const ControlList& c) { (void)sortingFromControls(c); }},
        {sortOrbitFormControls(), "Schritt2", [](const ControlList& c) { (void)sortOrbitFromControls(c); }},
        {orbitParameterSelectionControls(), kOrbitParameterSelectionSection,
         [](const ControlList& c) { (void)orbitParameterFromControls(c); }},
    };
    // Each restore reads the file again: one control list per input, picked by its size, keeps a
    // run fast and still reaches them all.
    const std::size_t pick = size % (std::size(dialogs) + 1);
    if (pick < std::size(dialogs)) {
        const auto& dialog = dialogs[pick];
        std::vector<ControlValue> values = makeControlValues(dialog.specs);
        const ControlList controls = controlPointers(values);
        (void)restoreControlStates(controls, file, dialog.section);
        dialog.convert(controls);
    } else {
        std::vector<ControlValue> kinds = everyKind();
        (void)restoreControlStates(controlPointers(kinds), file, "Fuzz");
    }
    (void)restoreFormPosition(file, "skyledgerkonvert", {800, 600, 10, 10}, 1920, 1080);

    // The run's settings as the command line loads them, then a table and a CSV file written with
    // them.
    Session session(folders);
    session.settings() = loadRunSettings(folders);
    ReportContext context = session.reportContext();
    context.copyToClipboard = false;
    try {
        (void)writeLaunchTable(fixtureTable(), folder / "table.html", tableOptions(context), context);
        (void)writeTableCsv(fixtureTable(), folder / "table.csv", true, context);
    } catch (const Error&) {
        // A folder or file name the settings hold may be unusable: reported, not a fault.
    }
    RowPosition position{1, 1, 1};
    for (const LaunchRecord& r : fixtureTable())
        (void)coloredLaunchCells(context.columns, singleLaunchRow(r), position, context);
    return 0;
}

} // namespace skyledger::fuzz
