/*
 * Runs each request as a libcurl easy handle driven by its own multi handle on the calling thread.
 * A public method puts a Transfer and an error buffer on its stack, lets NewEasy set the common
 * options, adds its own and calls Perform. While Perform loops, the callbacks record progress and
 * failures in the Transfer; afterwards Perform turns the outcome into a plain return or an
 * exception. Requests share nothing but the connection pool, which has its own locks.
 */
#include "engine/cloud/HttpClient.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>

#include "engine/cloud/CloudError.h"
#include "engine/cloud/CurlLibrary.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine {
namespace {

struct EasyDeleter {
    void operator()(CURL* c) const { Curl().curl_easy_cleanup(c); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { Curl().curl_multi_cleanup(m); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { Curl().curl_slist_free_all(l); }
};

// One transfer's worker-side state, reached from libcurl's callbacks.
struct Transfer {
    // Null when the caller wants no body: OnBody then counts the bytes and drops them.
    const HttpClient::Sink* sink = nullptr;
    // Any negative value means no limit.
    int64_t maxBytes = -1;
    // Raised only after the sink has returned, so it counts delivered bytes.
    int64_t received = 0;
    uint64_t activity = 0;  // grows with every header or body byte; the stall check watches it
    bool overCap = false;
    // An exception must not unwind through libcurl's C frames, so OnBody parks it here and Perform
    // rethrows it once libcurl has returned.
    std::exception_ptr sinkError;
};

// Header text is not kept; returning the full length tells libcurl to go on.
size_t OnHeader(char*, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->activity += size * count;
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t n = size * count;
    t.activity += n;
    // Tested before delivery, so the sink never gets a byte past the limit. With a limit of 100
    // and 90 received, a chunk of 10 passes, while a chunk of 11 is refused whole.
    if (t.maxBytes >= 0 && t.received + static_cast<int64_t>(n) > t.maxBytes) {
        t.overCap = true;
        // This return value makes libcurl end the transfer with a plain write error; `overCap`
        // keeps the real reason for Perform.
        return CURL_WRITEFUNC_ERROR;
    }
    if (t.sink) {
        try {
            (*t.sink)(data, n);
        } catch (...) {
            t.sinkError = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }
    t.received += static_cast<int64_t>(n);
    return n;
}

// The handle stores raw pointers to `t` and `errors`, so both must outlive it. Callers declare
// them before the handle, which is therefore destroyed first. `errors` must have room for
// CURL_ERROR_SIZE bytes.
std::unique_ptr<CURL, EasyDeleter> NewEasy(const std::string& url, const HttpOptions& o, CURLSH* share, Transfer& t,
                                           char* errors) {
    std::unique_ptr<CURL, EasyDeleter> easy(Curl().curl_easy_init());
    if (!easy) throw CloudError("HTTP: cannot create a transfer");
    CURL* c = easy.get();
    Curl().curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    Curl().curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which does not work reliably in a process
    // with several threads.
    Curl().curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more ends as CURLE_HTTP_RETURNED_ERROR, so a server's error page is not
    // passed to the sink as if it were the object.
    Curl().curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // The option takes whole milliseconds: 10.0 s becomes 10000. A value under one millisecond
    // becomes 0, which libcurl reads as its own default timeout.
    Curl().curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeoutSeconds * 1000.0));
    Curl().curl_easy_setopt(c, CURLOPT_BUFFERSIZE, 256L * 1024L);
    Curl().curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);
    Curl().curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    Curl().curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    Curl().curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    Curl().curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    if (share) Curl().curl_easy_setopt(c, CURLOPT_SHARE, share);
    return easy;
}

// Runs the transfer on this thread, watching for cancellation and stalls between socket waits.
void Perform(CURL* easy, const std::string& url, const HttpOptions& o, Transfer& t, const char* errors,
             const std::atomic<bool>& cancel) {
    std::unique_ptr<CURLM, MultiDeleter> multi(Curl().curl_multi_init());
    if (!multi) throw CloudError("HTTP: cannot create a transfer");
    Curl().curl_multi_add_handle(multi.get(), easy);
    // Declared after `multi`, so it is destroyed before it: the easy handle leaves the multi
    // handle before either is cleaned up, also when the loop below throws.
    struct Detach {
        CURLM* m;
        CURL* e;
        ~Detach() { Curl().curl_multi_remove_handle(m, e); }
    } detach{multi.get(), easy};

    using Clock = std::chrono::steady_clock;
    auto stallLimit = std::chrono::duration<double>(o.stallTimeoutSeconds);
    auto lastChange = Clock::now();
    uint64_t lastActivity = 0;
    for (;;) {
        int running = 0;
        CURLMcode mc = Curl().curl_multi_perform(multi.get(), &running);
        if (mc != CURLM_OK) throw CloudError(fmt::format("HTTP {}: {}", url, Curl().curl_multi_strerror(mc)));
        // Tested before `cancel`, so a transfer that completes in this pass counts as completed
        // even if cancellation was requested meanwhile.
        if (!running) break;
        if (cancel.load(std::memory_order_relaxed)) throw OperationCanceled();
        auto now = Clock::now();
        // Time is measured from the last pass that saw new bytes. With a limit of 30 s and the
        // last byte seen at 12 s, the first pass after 42 s throws. The count starts before the
        // connection is open, so connecting uses up the same limit.
        if (t.activity != lastActivity) {
            lastActivity = t.activity;
            lastChange = now;
        } else if (now - lastChange > stallLimit) {
            throw CloudError(fmt::format("HTTP {}: nothing received for {} s", url, o.stallTimeoutSeconds));
        }
        // Returns early when a socket is ready. The 50 ms cap brings the loop back to the cancel
        // and stall checks on a silent connection.
        Curl().curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }
    CURLcode result = CURLE_OK;
    int left = 0;
    // The result must be read while the easy handle is still attached, because removing it
    // invalidates its message.
    while (CURLMsg* msg = Curl().curl_multi_info_read(multi.get(), &left)) {
        if (msg->msg == CURLMSG_DONE) result = msg->data.result;
    }
    // The specific causes come first: a sink exception and an exceeded count both reach `result`
    // as a mere write error, and the general message at the end would hide them.
    if (t.sinkError) std::rethrow_exception(t.sinkError);
    // `overCap` stands for a limit passed while counting, CURLE_FILESIZE_EXCEEDED for one that
    // libcurl found itself.
    if (t.overCap || result == CURLE_FILESIZE_EXCEEDED)
        throw CloudError(fmt::format("HTTP {}: the object is larger than the limit of {} bytes", url, t.maxBytes));
    if (result == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        Curl().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        throw CloudError(fmt::format("HTTP {}: status {}", url, status));
    }
    // The buffer starts zeroed, so a first byte other than zero means libcurl wrote a detailed
    // message; otherwise its general text for the code is used.
    if (result != CURLE_OK)
        throw CloudError(fmt::format("HTTP {}: {}", url, errors[0] ? errors : Curl().curl_easy_strerror(result)));
}

}  // namespace

// Open connections (and resolved names) kept between requests, so a run of requests to one server pays for
// one connection set-up, not one each. libcurl locks it through these callbacks around every use. It is made
// on the first request, so a client that never sends one never loads libcurl.
struct HttpClient::ConnectionPool {
    std::once_flag made;
    CURLSH* share = nullptr;
    // One mutex for each kind of shared data, indexed by libcurl's own enum, so a name lookup does
    // not wait for the connection cache.
    std::mutex locks[CURL_LOCK_DATA_LAST];

    ConnectionPool() = default;
    // Cleanup may still call Lock and Unlock; the mutexes are alive then, as members are destroyed
    // after this body. A null share means there is nothing to release.
    ~ConnectionPool() {
        if (share) Curl().curl_share_cleanup(share);
    }
    // libcurl holds this object's address as callback data, so the pool must not be copied or
    // moved.
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // The share, or null when libcurl could not make one (each request then connects afresh).
    CURLSH* Share() {
        // First requests from several threads wait here for one initialisation. A failed one is
        // final too: the share stays null and is not tried again.
        std::call_once(made, [this] {
            share = Curl().curl_share_init();
            if (!share) return;
            Curl().curl_share_setopt(share, CURLSHOPT_LOCKFUNC, Lock);
            Curl().curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, Unlock);
            Curl().curl_share_setopt(share, CURLSHOPT_USERDATA, this);
            Curl().curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
            Curl().curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        });
        return share;
    }

    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<ConnectionPool*>(user)->locks[data].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* user) { static_cast<ConnectionPool*>(user)->locks[data].unlock(); }
};

HttpClient::HttpClient(HttpOptions options) : options_(options), pool_(std::make_shared<ConnectionPool>()) {}

int64_t HttpClient::Head(const std::string& url, const std::atomic<bool>& cancel) const {
    Transfer t;
    char errors[CURL_ERROR_SIZE] = {};
    auto easy = NewEasy(url, options_, pool_->Share(), t, errors);
    // Makes the request a HEAD, so only headers come back.
    Curl().curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
    Perform(easy.get(), url, options_, t, errors, cancel);
    // libcurl reports -1 when no length was declared, so 0 remains a valid size for an empty
    // object.
    curl_off_t length = -1;
    Curl().curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length < 0) throw CloudError(fmt::format("HTTP {}: the server gives no size", url));
    return static_cast<int64_t>(length);
}

int64_t HttpClient::Get(const std::string& url, int64_t maxBytes, const Sink& sink,
                        const std::atomic<bool>& cancel) const {
    Transfer t;
    // A pointer to the caller's function is enough, since Get does not return before the transfer
    // is over.
    t.sink = &sink;
    t.maxBytes = maxBytes;
    char errors[CURL_ERROR_SIZE] = {};
    auto easy = NewEasy(url, options_, pool_->Share(), t, errors);
    // A declared length over the limit fails before any body byte is taken.
    if (maxBytes >= 0)
        Curl().curl_easy_setopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    Perform(easy.get(), url, options_, t, errors, cancel);
    return t.received;
}

void HttpClient::Connect(const std::string& url, const std::atomic<bool>& cancel) const {
    Transfer t;
    char errors[CURL_ERROR_SIZE] = {};
    // A kept connection would prove nothing about the host now: the probe always opens its own.
    auto easy = NewEasy(url, options_, nullptr, t, errors);
    // The transfer ends once the connection is up. No HTTP request is sent, so no status can make
    // the probe fail.
    Curl().curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
    Perform(easy.get(), url, options_, t, errors, cancel);
}

void HttpClient::Post(const std::string& url, std::string_view body, const std::string& contentType,
                      const std::atomic<bool>& cancel) const {
    Transfer t;
    char errors[CURL_ERROR_SIZE] = {};
    auto easy = NewEasy(url, options_, pool_->Share(), t, errors);
    // libcurl uses this list without copying it, so it has to live until Perform returns.
    std::unique_ptr<curl_slist, ListDeleter> headers(
        Curl().curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
    Curl().curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    // The explicit size lets the body contain zero bytes and spares it a terminator, which a
    // string_view does not promise.
    Curl().curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // Also selects the POST method. The bytes are not copied, so the caller's buffer must stay
    // valid during the call.
    Curl().curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, body.data());
    Perform(easy.get(), url, options_, t, errors, cancel);
}

// Works byte by byte: "é" in UTF-8 is C3 A9 and becomes "%C3%A9", where C3 gives the digits 12 and
// 3. A '/' is encoded too, which is why HttpBackend splits a path before calling this.
std::string HttpClient::Escape(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // `unsigned` matters: a negative char from a byte above 127 would give a negative index into
    // `hex`.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
