#pragma once
// The one HTTP client of the program, on libcurl's easy interface: HEAD for the content length,
// GET of a whole body with progress and cancellation, a bounded number of redirects, TLS with the
// certificates verified, timeouts, cookies kept in memory for the client's life.

#include "base/errors.h"
#include "base/files.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace skyledger {

// Bytes received so far, and the size the server announced (0 when it announced none).
struct TransferProgress {
    std::uint64_t received = 0;
    std::uint64_t total = 0;
};

// Called on the transfer's thread, often and also while no byte arrives; false cancels.
using ProgressCallback = std::function<bool(const TransferProgress& progress)>;

// Receives the body in pieces; throws to stop the transfer (the error reaches the caller).
using BodySink = std::function<void(std::string_view piece)>;

struct HttpOptions {
    fs::path caFile; // certificates to trust instead of the system's (a company CA, the tests)
    long connectTimeoutSeconds = 30;
    long lowSpeedSeconds = 60; // a transfer that receives nothing for this long fails
    long maxRedirects = 10;
};

// No connection, a TLS certificate that does not verify, a final HTTP status other than 2xx, a
// body cut short. The message names the URL.
struct TransferError : Error {
    using Error::Error;
};

// The progress callback said stop.
struct TransferCancelled : Error {
    using Error::Error;
};

inline constexpr std::string_view kAcceptHeader = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
// "Skyledger/<version>"
std::string userAgent();

// Whether `url` begins with http:// or https:// and names a host; the only schemes the client
// talks, also after redirects.
bool isHttpUrl(std::string_view url);

// Not thread-safe: one client per thread. Every error is a TransferError or TransferCancelled.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The content length the server gives for `url`; nullopt when it gives none.
    std::optional<std::uint64_t> head(const std::string& url);
    // The body of `url`, piece by piece into `sink`.
    void get(const std::string& url, const BodySink& sink, const ProgressCallback& progress = {});
    // The whole body of `url`.
    std::string get(const std::string& url, const ProgressCallback& progress = {});

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace skyledger
