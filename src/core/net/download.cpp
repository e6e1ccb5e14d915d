/*
 * Builds the addresses of the launch log and the catalogue and downloads a body into a file.
 * defaultLogUrl and catalogueUrlFor join the server address with the fixed paths, falling back to
 * the log URL's own origin through urlOrigin. fetchToFile streams each received piece into an
 * AtomicFileWriter and commits only after the client's get returns, while a wrapper fills in the
 * expected size for progress reports.
 */
#include "net/download.h"

#include "base/strings.h"

#include <cstdio>

namespace skyledger {

std::string defaultLogUrl(std::string_view dataServer, bool shortLog)
{
    return std::string(dataServer) + std::string(shortLog ? kShortLogPath : kFullLogPath);
}

std::string urlOrigin(std::string_view url)
{
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return {};
    const std::size_t end = url.find_first_of("/?#", scheme + 3);
    return std::string(url.substr(0, end));
}

std::string catalogueUrlFor(std::string_view logUrl, std::string_view dataServer)
{
    for (const std::string_view path : {kFullLogPath, kShortLogPath})
        if (logUrl.size() >= path.size() && logUrl.substr(logUrl.size() - path.size()) == path)
            return std::string(logUrl.substr(0, logUrl.size() - path.size())) + std::string(kCataloguePath);
    // With no server and a URL lacking "://", the base is empty and only the catalogue path is
    // returned.
    const std::string base = dataServer.empty() ? urlOrigin(logUrl) : std::string(dataServer);
    return base + std::string(kCataloguePath);
}

std::string bytesReadText(const TransferProgress& progress)
{
    std::string text = std::to_string(progress.received) + " Bytes read";
    if (progress.total > 0) {
        // Truncated toward zero, so 299 of 300 gives 99%.
        const auto percent =
            static_cast<unsigned>(100.0 * static_cast<double>(progress.received) / static_cast<double>(progress.total));
        text += ", " + std::to_string(percent) + "% of " + std::to_string(progress.total);
    }
    return text;
}

void fetchToFile(HttpClient& client, const std::string& url, const fs::path& target, const ProgressCallback& progress,
                 std::uint64_t expected)
{
    AtomicFileWriter file(target);
    // Without a callback the transfer goes on. A total of 0 is replaced by `expected`, which may
    // itself be 0 and then leaves the percentage out.
    const ProgressCallback withExpected = [&](const TransferProgress& p) {
        if (!progress)
            return true;
        TransferProgress shown = p;
        if (shown.total == 0)
            shown.total = expected;
        return progress(shown);
    };
    client.get(
        url, [&file](std::string_view piece) { file.write(piece); }, withExpected);
    // Reached only when get returns normally; an exception skips the commit.
    file.commit();
}

} // namespace skyledger
