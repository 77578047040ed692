#include "engine/cloud/CurlLibrary.h"

namespace engine {

CurlLibrary::CurlLibrary() : curl_("libcurl", {"libcurl.so.4", "libcurl.so"}) {
#define ENGINE_CURL_RESOLVE(fn) curl_.Resolve(fn, #fn);
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_RESOLVE)
#undef ENGINE_CURL_RESOLVE
    // Once, before any transfer: the global set-up must not race with transfers. A failure here shows up
    // as the first transfer's error.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary library;
    return library;
}

}  // namespace engine
