/*
 * Registers the command-line commands that work on whole files: importing a launch log with its
 * satellite catalogue, writing the table as an extended text file or a record file, and printing
 * the current selection. Each handler parses its arguments with CommandArgs against its own value
 * options and switches, then calls into the session. Results go to the context's output stream,
 * and wrong arguments are reported by throwing. fileCommands hands the name-to-handler table to
 * the caller.
 */
#include "cli/cliargs.h"

#include "base/cp1252.h"
#include "session/tablecommands.h"

#include <ostream>

namespace skyledger::cli {

const char* const kFileUsage = R"(
Commands:
  import LOG [--satcat FILE] [--force]
                       read a launch-log text file with the satellite catalogue
                       (default: satcat.txt in the common folder); writes errors.txt,
                       orbitmode.txt and launch.ldbf in the common folder. A file
                       without the launch log's header ("Wrong File Format!") is
                       refused and nothing changes; --force reads it with the
                       column positions found
  export-extended OUT  write the full table as an extended launch-log text file
                       (OUT without extension gets .txt)
  status               print the status line of the current selection
  list [--fields 0,1,...] [--header]
                       print the current selection, one record a line, fields
                       separated by tabs (default fields 0 to 20)
  save-data OUT        write the full table as a record file (extension .ldbf)
)";

namespace {

void importLog(const std::vector<std::string>& args, CliContext& c)
{
    // "--satcat" takes a value and "--force" is a bare switch.
    const CommandArgs a(args, {"--satcat"}, {"--force"});
    const fs::path log = a.one("the launch-log file: import LOG [--satcat FILE] [--force]");
    const auto satcat = a.named.find("--satcat");
    // Without --satcat, the catalogue path comes from the session's folders.
    const fs::path catalogue = satcat != a.named.end() ? fs::path(satcat->second) : c.session.folders().catalogueFile();
    const WrongFormat wrongFormat = a.has("--force") ? WrongFormat::ReadAnyway : WrongFormat::Refuse;
    try {
        c.out << c.session.importLaunchLog(log, catalogue, c.services.messages, wrongFormat) << '\n';
    } catch (const WrongFormatError& e) {
        // The import error is rethrown as a plain Error whose text points at --force, so the user
        // learns how to read the file anyway.
        throw Error(std::string(e.what()) + " (import --force reads it with the column positions found)");
    }
}

void exportExtendedFile(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {}, {});
    exportExtended(c.session, a.one("the output file: export-extended OUT"));
}

void status(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {}, {});
    if (!a.positional.empty())
        throw UsageError("status takes no arguments");
    c.out << statusLine(c.session.currentSelection()) << '\n';
}

void list(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {"--fields"}, {"--header"});
    if (!a.positional.empty())
        throw UsageError("list takes no positional arguments");
    std::vector<FieldId> fields;
    // Without --fields, every column id from 0 to kTableColumns - 1 is printed, in column order.
    if (const auto f = a.named.find("--fields"); f != a.named.end())
        fields = parseFieldList(f->second);
    else
        for (int id = 0; id < kTableColumns; ++id)
            fields.push_back(fieldAt(id));
    // printRow accepts any callable from field to text, so one tab-joined layout serves both the
    // heading row and each record; for the fields {0, 3} it writes "a\tb" and then a newline.
    const auto printRow = [&](const auto& cell) {
        for (std::size_t k = 0; k < fields.size(); ++k)
            c.out << (k ? "\t" : "") << cell(fields[k]);
        c.out << '\n';
    };
    if (a.has("--header"))
        printRow([&](FieldId id) { return cp1252ToUtf8(fieldHeading(id, c.session.language())); });
    for (const LaunchRecord& r : c.session.currentSelection())
        printRow([&](FieldId id) { return fieldText(id, r); });
}

void saveData(const std::vector<std::string>& args, CliContext& c)
{
    const CommandArgs a(args, {}, {});
    const fs::path written = c.session.saveData(a.one("the output file: save-data OUT"));
    // The count printed is the size of the full table, not of the current selection.
    c.out << "Saved " << c.session.fullTable().size() << " records to " << written.string() << '\n';
}

} // namespace

const std::vector<CliCommand>& fileCommands()
{
    // The table is static, so it is built once and the returned reference stays valid for the
    // whole program.
    static const std::vector<CliCommand> commands = {
        {"import", importLog},   {"export-extended", exportExtendedFile}, {"status", status}, {"list", list},
        {"save-data", saveData},
    };
    return commands;
}

} // namespace skyledger::cli
