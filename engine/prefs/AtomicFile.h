#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces `path` with `contents` so that a crash at any moment leaves either the old file or the new one:
// the bytes go to `<path>.tmp` in the same folder, are flushed to the disk, then renamed over `path`.
// Throws std::system_error when any step fails; the old file is then untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
