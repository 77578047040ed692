#pragma once
#include <curl/curl.h>

#include "engine/core/SharedLibrary.h"

// The libcurl functions the engine calls.
#define ENGINE_CURL_FUNCTIONS(X) \
    X(curl_global_init)          \
    X(curl_easy_init)            \
    X(curl_easy_cleanup)         \
    X(curl_easy_setopt)          \
    X(curl_easy_getinfo)         \
    X(curl_easy_strerror)        \
    X(curl_multi_init)           \
    X(curl_multi_cleanup)        \
    X(curl_multi_add_handle)     \
    X(curl_multi_remove_handle)  \
    X(curl_multi_perform)        \
    X(curl_multi_poll)           \
    X(curl_multi_info_read)      \
    X(curl_multi_strerror)       \
    X(curl_slist_append)         \
    X(curl_slist_free_all)       \
    X(curl_share_init)           \
    X(curl_share_setopt)         \
    X(curl_share_cleanup)

namespace engine {

// libcurl, loaded on first use instead of at process start: it brings in TLS, LDAP, SSH and Kerberos
// libraries, and its global set-up reads the TLS configuration, none of which the first frame needs. Each
// member is the libcurl function of the same name, typed from the headers compiled against; libcurl.so.4 is
// tried first, then libcurl.so. Get() loads once per process, is thread-safe and runs curl_global_init before
// handing out any function; it throws LibraryLoadError naming libcurl when it cannot be loaded or lacks a
// function (a later call tries again).
class CurlLibrary {
public:
    static const CurlLibrary& Get();

    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

#define ENGINE_CURL_MEMBER(fn) decltype(&::fn) fn = nullptr;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_MEMBER)
#undef ENGINE_CURL_MEMBER

private:
    CurlLibrary();

    SharedLibrary curl_;
};

// Shorthand for call sites: Curl().curl_easy_setopt(...).
inline const CurlLibrary& Curl() { return CurlLibrary::Get(); }

}  // namespace engine
