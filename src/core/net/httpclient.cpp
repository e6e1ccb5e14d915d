/*
 * Wraps libcurl's easy interface for HEAD and GET requests over http and https. libcurl is opened
 * at run time, and its entry points are bound once for the process. Each HttpClient owns one easy
 * handle whose shared options are set once in the constructor, so its requests share that handle's
 * state. A request runs prepare, then a method-specific option, then perform. prepare checks the
 * URL and points both callbacks at a per-call Request; the callbacks record exceptions,
 * cancellation or a non-2xx status there instead of throwing through libcurl, and perform turns
 * that state into an exception after the transfer returns.
 */
#include "net/httpclient.h"

#include "base/sharedlibrary.h"
#include "base/strings.h"

#include <curl/curl.h>

#include <exception>
#include <mutex>

namespace skyledger {

namespace {

// libcurl is loaded on the first client, not linked (see base/sharedlibrary.h): only the download
// and the version check talk to the network.
struct CurlLibrary {
    // Each pointer has the exact type of the libcurl function it is bound to, so calls through it
    // are type-checked; all stay null until curlLibrary binds them.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

constexpr const char* kCurlLibraryName = "libcurl.so.4";

// Binds one symbol into `function`, or throws a TransferError naming the library and the missing
// symbol.
template <typename F> void bind(void* library, F& function, const char* name)
{
    if (!bindSymbol(library, function, name))
        throw TransferError(std::string("The network library ") + kCurlLibraryName + " lacks " + name + ".");
}

// Loads, binds and initialises libcurl on the first call, and concurrent first calls wait on
// call_once. If the lambda throws, the once_flag stays unset and the next call tries again.
// Symbols go into a local that is copied to `api` only after curl_global_init succeeds, so a
// failed attempt leaves `api` all null.
const CurlLibrary& curlLibrary()
{
    static std::once_flag once;
    static CurlLibrary api;
    std::call_once(once, [] {
        std::string why;
        void* library = openSharedLibrary(kCurlLibraryName, why);
        if (!library)
            throw TransferError("The network library could not be loaded: " + why);
        CurlLibrary loaded;
        bind(library, loaded.globalInit, "curl_global_init");
        bind(library, loaded.easyInit, "curl_easy_init");
        bind(library, loaded.easySetopt, "curl_easy_setopt");
        bind(library, loaded.easyGetinfo, "curl_easy_getinfo");
        bind(library, loaded.easyPerform, "curl_easy_perform");
        bind(library, loaded.easyStrerror, "curl_easy_strerror");
        bind(library, loaded.easyCleanup, "curl_easy_cleanup");
        bind(library, loaded.slistAppend, "curl_slist_append");
        bind(library, loaded.slistFreeAll, "curl_slist_free_all");
        // Runs before any easy handle exists, since every client calls curlLibrary before
        // curl_easy_init.
        if (loaded.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw TransferError("The network library could not be initialised.");
        api = loaded;
    });
    return api;
}

// What the callbacks of one request share with it.
struct Request {
    // Lets onBody read the response code of the transfer it is writing.
    CURL* curl = nullptr;
    // Null for head; onBody then accepts the bytes without handing them on.
    const BodySink* sink = nullptr;
    const ProgressCallback* progress = nullptr;
    std::exception_ptr failure; // thrown by the sink or the progress callback
    // Set when the progress callback returned false; perform reports it as TransferCancelled.
    bool cancelled = false;
    // Set when a body arrives under a non-2xx status, so perform reports the status rather than
    // libcurl's write error.
    bool wrongStatus = false;
};

// Only 200 to 299; a final 3xx also counts as failure.
bool isSuccess(long status)
{
    return status >= 200 && status <= 299;
}

// libcurl write callback. The second parameter is always 1, so `size` is the byte count. Returning
// anything but `size` makes curl_easy_perform fail with a write error, which is how a body is
// refused.
std::size_t onBody(char* data, std::size_t, std::size_t size, void* user)
{
    auto* r = static_cast<Request*>(user);
    // The body of an error page is never handed on: it would be stored as the file asked for.
    long status = 0;
    curlLibrary().easyGetinfo(r->curl, CURLINFO_RESPONSE_CODE, &status);
    if (!isSuccess(status)) {
        r->wrongStatus = true;
        return 0;
    }
    if (!r->sink)
        return size;
    // Exceptions must not pass through libcurl's C frames, so they are stored and rethrown by
    // perform.
    try {
        (*r->sink)(std::string_view(data, size));
    } catch (...) {
        r->failure = std::current_exception();
        return 0;
    }
    return size;
}

// libcurl transfer-info callback; a nonzero return aborts the transfer. A false from the callback
// and an exception both return 1, and perform tells them apart by `failure` and `cancelled`.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* r = static_cast<Request*>(user);
    // An empty std::function counts as no callback, and the transfer goes on.
    if (!r->progress || !*r->progress)
        return 0;
    TransferProgress p;
    // libcurl reports 0 while the size is unknown; negative values are clamped to 0 as well.
    p.received = now > 0 ? static_cast<std::uint64_t>(now) : 0;
    p.total = total > 0 ? static_cast<std::uint64_t>(total) : 0;
    try {
        if ((*r->progress)(p))
            return 0;
        r->cancelled = true;
    } catch (...) {
        r->failure = std::current_exception();
    }
    return 1;
}

} // namespace

std::string userAgent()
{
    return std::string("Skyledger/") + SKYLEDGER_VERSION;
}

bool isHttpUrl(std::string_view url)
{
    const std::string lower = lowerAscii(url.substr(0, 8));
    std::size_t hostStart = 0;
    if (startsWith(lower, "http://"))
        hostStart = 7;
    else if (startsWith(lower, "https://"))
        hostStart = 8;
    else
        return false;
    return url.size() > hostStart && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}

// One easy handle and the header list it points to, both freed by the destructor; errorText is the
// buffer libcurl writes its detailed messages into.
struct HttpClient::Impl {
    HttpOptions options;
    CURL* curl = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    // The options every request shares; the cookies and open connections stay between requests.
    void setUp()
    {
        // Limits the first request and every redirect target to http and https.
        curlLibrary().easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curlLibrary().easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curlLibrary().easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curlLibrary().easySetopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
        // The peer certificate is verified, and the value 2 also requires the host name to match
        // it.
        curlLibrary().easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curlLibrary().easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty())
            curlLibrary().easySetopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
        curlLibrary().easySetopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
        // With a limit of 1 byte per second, a transfer fails once it stays below that for
        // lowSpeedSeconds, in effect when nothing arrives.
        curlLibrary().easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curlLibrary().easySetopt(curl, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
        // libcurl copies string options, so the temporary from userAgent() may end with the
        // statement.
        curlLibrary().easySetopt(curl, CURLOPT_USERAGENT, userAgent().c_str());
        // libcurl does not copy the list, so `headers` stays allocated until the destructor.
        curlLibrary().easySetopt(curl, CURLOPT_HTTPHEADER, headers);
        // An empty file name turns the cookie engine on without reading any file.
        curlLibrary().easySetopt(curl, CURLOPT_COOKIEFILE, "");
        // Stops libcurl from using signals for its timeouts, which matters when transfers run on
        // threads other than the main one.
        curlLibrary().easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
        curlLibrary().easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curlLibrary().easySetopt(curl, CURLOPT_WRITEFUNCTION, onBody);
        // Progress callbacks are off by default; 0 turns them on so onProgress can cancel.
        curlLibrary().easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
        curlLibrary().easySetopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    }

    // Points the handle at `url` and at this call's Request, which must outlive the perform that
    // follows. The error buffer is cleared so perform does not report a message left by an earlier
    // request.
    void prepare(const std::string& url, Request& request)
    {
        if (!isHttpUrl(url))
            throw TransferError(url + ": not an http:// or https:// address");
        errorText[0] = '\0';
        request.curl = curl;
        curlLibrary().easySetopt(curl, CURLOPT_URL, url.c_str());
        curlLibrary().easySetopt(curl, CURLOPT_WRITEDATA, &request);
        curlLibrary().easySetopt(curl, CURLOPT_XFERINFODATA, &request);
    }

    // Checks in this order: a stored exception, then cancellation, then a bad status, then
    // libcurl's own error. A non-2xx status is reported both when onBody refused its body and when
    // the transfer ended OK without a body, as with HEAD.
    void perform(const std::string& url, Request& request)
    {
        const CURLcode result = curlLibrary().easyPerform(curl);
        if (request.failure)
            std::rethrow_exception(request.failure);
        if (request.cancelled)
            throw TransferCancelled(url + ": cancelled");
        long status = 0;
        curlLibrary().easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (request.wrongStatus || (result == CURLE_OK && !isSuccess(status))) {
            std::string message = url + ": HTTP status " + std::to_string(status);
            char* effective = nullptr;
            // After redirects the effective URL is the last address; it is added only when it
            // differs from the one asked for.
            if (curlLibrary().easyGetinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective &&
                url != effective)
                message += " from " + std::string(effective);
            throw TransferError(message);
        }
        if (result != CURLE_OK)
            throw TransferError(url + ": " +
                                (errorText[0] ? std::string(errorText) : curlLibrary().easyStrerror(result)));
    }
};

// curlLibrary is called first, so a load failure throws before any handle exists. The header list
// is built before setUp, which hands it to the handle.
HttpClient::HttpClient(HttpOptions options) : m(std::make_unique<Impl>())
{
    curlLibrary(); // loads and initialises the library first, or throws
    m->options = std::move(options);
    m->curl = curlLibrary().easyInit();
    if (!m->curl)
        throw TransferError("The network library could not start a transfer.");
    m->headers = curlLibrary().slistAppend(nullptr, ("Accept: " + std::string(kAcceptHeader)).c_str());
    m->setUp();
}

HttpClient::~HttpClient()
{
    curlLibrary().slistFreeAll(m->headers);
    curlLibrary().easyCleanup(m->curl);
}

std::optional<std::uint64_t> HttpClient::head(const std::string& url)
{
    Request request;
    m->prepare(url, request);
    // NOBODY makes this a HEAD request. It stays set on the handle until get switches back with
    // HTTPGET.
    curlLibrary().easySetopt(m->curl, CURLOPT_NOBODY, 1L);
    m->perform(url, request);
    curl_off_t length = -1;
    // libcurl gives -1 when the server sent no length.
    if (curlLibrary().easyGetinfo(m->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(length);
}

void HttpClient::get(const std::string& url, const BodySink& sink, const ProgressCallback& progress)
{
    Request request;
    request.sink = &sink;
    request.progress = &progress;
    m->prepare(url, request);
    // Undoes a NOBODY left by an earlier head on the same handle.
    curlLibrary().easySetopt(m->curl, CURLOPT_HTTPGET, 1L);
    m->perform(url, request);
}

std::string HttpClient::get(const std::string& url, const ProgressCallback& progress)
{
    // Each piece is appended, so the whole body is held in memory.
    std::string body;
    get(
        url, [&body](std::string_view piece) { body.append(piece); }, progress);
    return body;
}

} // namespace skyledger
