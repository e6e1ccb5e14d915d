#pragma once
// Fetching the launch log and the satellite catalogue from the data publisher's server: where
// they are, the texts the download shows, and storing a body whole or not at all.

#include "net/httpclient.h"

#include <string>
#include <string_view>

namespace skyledger {

// Paths on the data publisher's server (its address is the "DataServer" setting).
inline constexpr std::string_view kFullLogPath = "/space/log/skyledger.txt";
inline constexpr std::string_view kShortLogPath = "/space/log/skyledgery.txt";
inline constexpr std::string_view kCataloguePath = "/space/log/satcat.txt";

inline constexpr std::string_view kUrlPrompt = "URL:";
inline constexpr std::string_view kLoadingText = "loading.... Please wait!";
inline constexpr std::string_view kDownloadFinishedText = "Download finished!";
inline constexpr std::string_view kDownloadAbortedText = "Download aborted due to Error!";
inline constexpr std::string_view kDownloadErrorText = "Error while Downloading Data";

// The URL box's first text: the server and the log's path ("Short Skyledger": the short log);
// the path alone when no server is set.
std::string defaultLogUrl(std::string_view dataServer, bool shortLog);

// The catalogue lies beside the log: a URL ending in one of the log paths gets the catalogue
// path in its place; any other URL takes the catalogue from `dataServer`, or from its own host
// when no server is set.
std::string catalogueUrlFor(std::string_view logUrl, std::string_view dataServer);

// "scheme://host[:port]" of an http(s) URL.
std::string urlOrigin(std::string_view url);

// "12345 Bytes read", and ", 40% of 30000" when the size is known.
std::string bytesReadText(const TransferProgress& progress);

// GETs `url` into `target` through a temporary file in the target's folder, renamed over the
// target once the body came whole; a failure or a cancel leaves the target as it was. `expected`
// (from a HEAD) stands in for the size when the GET announces none.
void fetchToFile(HttpClient& client, const std::string& url, const fs::path& target, const ProgressCallback& progress,
                 std::uint64_t expected = 0);

} // namespace skyledger
