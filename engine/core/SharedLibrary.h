#pragma once
#include <bit>
#include <string>
#include <vector>

namespace engine {

// A shared library opened at run time (dlopen) rather than linked, so that a process pays for loading it
// (and everything it depends on) only when it first needs it. The constructor tries `files` in order and
// keeps the first that opens; it throws LibraryLoadError naming `name` when none does. Once opened, the
// library stays mapped until the process ends, even after this object is gone: libraries such as FFmpeg and
// libcurl leave thread-local and exit-time state behind that must not outlive their code.
class SharedLibrary {
public:
    SharedLibrary(std::string name, std::vector<std::string> files);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    const std::string& Name() const { return name_; }
    // The file that opened, one of those given.
    const std::string& File() const { return file_; }

    // The address of `symbol`; throws LibraryLoadError naming the library and the symbol when it has none.
    void* Symbol(const char* symbol) const;

    // Sets `fn` to the function `symbol`, typed as the declaration it was compiled against.
    template <typename Fn>
    void Resolve(Fn& fn, const char* symbol) const {
        fn = std::bit_cast<Fn>(Symbol(symbol));
    }

private:
    std::string name_;
    std::string file_;
    void* handle_ = nullptr;
};

}  // namespace engine
