#pragma once
// The text file a report is written into: buffered, appended or created, and every failure
// reported with the report's own message. What was written before a failure stays.

#include "base/files.h"

#include <string>
#include <string_view>

namespace skyledger {

// "Can't Write in File", the file name and the failure's description, one per line (there is no
// stack trace to add).
std::string cantWriteMessage(const fs::path& file, std::string_view description);

class ReportFile {
public:
    enum class Mode { Create, Append };

    // Throws Error(cantWriteMessage) when the file cannot be created or opened.
    ReportFile(fs::path path, Mode mode);
    // Writes what is still buffered (errors ignored) so that a report stopped by an exception
    // keeps its text so far.
    ~ReportFile();
    ReportFile(ReportFile&& other) noexcept;
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    ReportFile& operator=(ReportFile&&) = delete;

    void write(std::string_view bytes);
    void line(std::string_view text); // text and CR LF
    void close();                     // throws Error(cantWriteMessage)
    const fs::path& path() const { return m_path; }

private:
    void flush();
    [[noreturn]] void fail(int err);

    fs::path m_path;
    int m_fd = -1;
    std::string m_buffer;
};

} // namespace skyledger
