/*
 * Opens a shared library under the first of several file names that loads, then looks up functions
 * in it by name. Failure at either stage throws an error that carries the loader's own
 * explanation.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

#include "engine/core/LibraryLoadError.h"

namespace engine {

SharedLibrary::SharedLibrary(std::string name, std::vector<std::string> files) : name_(std::move(name)) {
    std::string reasons;
    for (const auto& file : files) {
        // RTLD_NODELETE keeps the code mapped after dlclose; see the header.
        handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle_) {
            file_ = file;
            return;
        }
        const char* why = dlerror();
        // Each failed name adds its reason, so the final error explains every attempt.
        reasons += fmt::format("{}{}", reasons.empty() ? "" : "; ", why ? why : file);
    }
    throw LibraryLoadError(fmt::format("Cannot load the {} library (tried {}): {}", name_, fmt::join(files, ", "),
                                       reasons.empty() ? "no file names given" : reasons));
}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

void* SharedLibrary::Symbol(const char* symbol) const {
    // Clears any earlier error, so the text read after a failed lookup belongs to this symbol. A
    // null address counts as missing even when the loader reports nothing.
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (!address) {
        const char* why = dlerror();
        throw LibraryLoadError(
            fmt::format("The {} library ({}) has no function {}: {}", name_, file_, symbol, why ? why : "null"));
    }
    return address;
}

}  // namespace engine
