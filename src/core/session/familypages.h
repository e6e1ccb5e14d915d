#pragma once
// "Launcher Family Stats complete": the family web site in one run. A page per launcher family
// with its launches, summaries, statistics and charts, the collective page of the small families,
// the overviews by family, nation and spaceport, and the index page linking them all.

#include "report/familysite.h"
#include "session/services.h"
#include "session/session.h"

#include <functional>
#include <string>
#include <vector>

namespace skyledger {

struct FamilyPagesOptions {
    FamilyStatsSettings settings;
    // The launcher families in list order; empty: the full table's families (familyList).
    std::vector<std::string> families;
    // Draw the pages' pictures (save-only chart mode); off: the pages carry no pictures.
    bool pictures = true;
    // Called with each page's file before it is written; false stops the batch there.
    std::function<bool(const fs::path& page)> progress;
};

// The families of the full table, each once (case ignored), sorted without regard to case, as
// the field selection dialog lists them after a read.
std::vector<std::string> familyList(const LaunchTable& table);

// Writes the site into the HTML folder (the index where settings.indexFile says; a name without
// folder goes into the HTML folder). Family and collective pages hold the family's whole history
// in the full table; the overviews the current selection (the full table when empty). Every page
// is written through a work file and spliced into an existing page's frame; pictures go to the
// chart folder. The session's titles, page settings, clipboard flag and current selection are as
// they were afterwards; save-only chart mode stays on when pictures were drawn. The note is
// "%d Files created!" with the pages written (the index not counted); a stop through `progress`
// writes no further page and no index.
CommandResult launcherFamilyPages(Session& session, const FamilyPagesOptions& options, OutputServices& services);

// Where the index goes: settings.indexFile, in the HTML folder when it names no folder.
fs::path familyIndexFile(const FamilyStatsSettings& settings, const fs::path& htmlFolder);

} // namespace skyledger
