#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The whole of a file as text, byte for byte; none when it cannot be opened. Callers give their own error.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace app
