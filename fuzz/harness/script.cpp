// Script files: the step list and the replay of every step on the fixture table.

#include "harness.h"
#include "support.h"

#include "base/dates.h"
#include "base/errors.h"
#include "io/recordfile.h"
#include "session/steps.h"
#include "settings/scriptfile.h"

namespace skyledger::fuzz {

namespace {
// A replay reads the file again for each step: a long one is slow, not wrong.
constexpr std::size_t kMaxSteps = 64;
} // namespace

int script(const std::uint8_t* data, std::size_t size)
{
    const fs::path folder = emptyScratchFolder();
    const fs::path file = folder / "fuzz.script";
    writeFileAtomic(file, asText(data, size));
    if (readScriptSteps(IniFile(file)).size() > kMaxSteps)
        return 0;

    setClock([] { return 43891.5; }); // 2020-03-01 12:00, so that a replay repeats
    saveRecordFile(folder / "launch.ldbf", fixtureTable());
    Session session(Folders{folder, folder});
    CollectingSink sink;
    session.loadStartupData(sink);
    SelectionCommands commands(session);
    StoredScriptDialogs dialogs(folder / "skyledger.ini");
    try {
        replayScript(file, session, commands, dialogs, sink);
    } catch (const Error&) {
        return 0; // the file could not be read
    }
    check(session.currentSelection().size() <= session.fullTable().size(), "a replay selects from the table");
    return 0;
}

} // namespace skyledger::fuzz
