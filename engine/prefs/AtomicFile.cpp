/*
 * Writes the contents to a temporary file beside the target, flushes and closes it, and only then
 * renames it over the target. Until that rename the target is not touched.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

// Reads errno when called, so cleanup before it must save and restore errno.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& p) {
    throw std::system_error(errno, std::generic_category(), what + " " + p.string());
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    // Truncating clears what an interrupted earlier write may have left under this name.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", tmp);
    size_t done = 0;
    while (done < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            Fail("cannot write", tmp);
        }
        // write may accept fewer bytes than asked; the loop goes on from there.
        done += static_cast<size_t>(n);
    }
    // Without the flush a crash after the rename can leave an empty file under the final name.
    if (::fdatasync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        Fail("cannot flush", tmp);
    }
    if (::close(fd) != 0) Fail("cannot close", tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        Fail("cannot rename over", path);
    }
}

}  // namespace engine
