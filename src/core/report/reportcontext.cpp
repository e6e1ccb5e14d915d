#include "report/reportcontext.h"

namespace skyledger {

namespace {

constexpr const char* kFrameFiles[] = {"htmlhead.txt", "htmlbody.txt", "htmlendbody.txt"};

// The file's lines, each followed by CR LF, as the editor gives its text back.
std::string LoadFrameText(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return {};
    try {
        return JoinLinesCrLf(ReadTextLines(file));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

HtmlFrameTexts LoadHtmlFrameTexts(const fs::path& commonFolder)
{
    return {LoadFrameText(commonFolder / kFrameFiles[0]), LoadFrameText(commonFolder / kFrameFiles[1]),
            LoadFrameText(commonFolder / kFrameFiles[2])};
}

void SaveHtmlFrameTexts(const fs::path& commonFolder, const HtmlFrameTexts& texts)
{
    const std::string* values[] = {&texts.head, &texts.body, &texts.end};
    for (std::size_t i = 0; i < 3; ++i) {
        try {
            WriteTextLines(commonFolder / kFrameFiles[i], SplitLines(*values[i]));
        } catch (const std::exception&) {
            // The dialog ignores a failure while saving.
        }
    }
}

} // namespace skyledger
