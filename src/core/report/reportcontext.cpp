#include "report/reportcontext.h"

namespace skyledger {

namespace {

constexpr const char* kFrameFiles[] = {"htmlhead.txt", "htmlbody.txt", "htmlendbody.txt"};

// The file's lines, each followed by CR LF, as the editor gives its text back.
std::string loadFrameText(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return {};
    try {
        return joinLinesCrLf(readTextLines(file));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

HtmlFrameTexts loadHtmlFrameTexts(const fs::path& commonFolder)
{
    return {loadFrameText(commonFolder / kFrameFiles[0]), loadFrameText(commonFolder / kFrameFiles[1]),
            loadFrameText(commonFolder / kFrameFiles[2])};
}

void saveHtmlFrameTexts(const fs::path& commonFolder, const HtmlFrameTexts& texts)
{
    const std::string* values[] = {&texts.head, &texts.body, &texts.end};
    for (std::size_t i = 0; i < 3; ++i) {
        try {
            writeTextLines(commonFolder / kFrameFiles[i], splitLines(*values[i]));
        } catch (const std::exception&) {
            // The dialog ignores a failure while saving.
        }
    }
}

} // namespace skyledger
