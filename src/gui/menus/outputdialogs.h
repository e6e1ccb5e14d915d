#pragma once
// The dialog chains that output commands share: the HTML page settings with the save dialog, the
// CSV save dialog, the export choice and the titles.

#include "commandhost.h"
#include "report/reportcontext.h"
#include "session/exportcommands.h"

#include <QString>

#include <optional>

namespace skyledger {

// The save dialog as the core describes it; the default extension is added when none is typed.
std::optional<fs::path> askSaveFile(QWidget* parent, const SaveDialogSetup& setup, const QString& title);

// "HTML Page specific Settings", then the save dialog in the HTML folder.
std::optional<fs::path> chooseHtmlFile(CommandHost& host, const std::string& proposedName = {});
// The CSV save dialog, proposing the previous CSV file's name.
std::optional<fs::path> chooseCsvFile(CommandHost& host);
// What the table view holds: the table it shows and its visible columns in order; with `marked`,
// only the rows that hold a marked cell.
GridExportOptions viewGrid(CommandHost& host, bool marked);
// "Export Choice" without its search field; true on OK.
bool confirmExportChoice(CommandHost& host);
// The titles dialog with the fields of `bits` enabled (1 tables, 2 date summaries, 4 field
// summaries); true on OK.
bool confirmTitles(CommandHost& host, int bits);

} // namespace skyledger
