#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A load that failed: an unknown key, a missing or unreadable file, a kind mismatch. The message names the
// key; Key() gives it alone.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string key, const std::string& message) : std::runtime_error(message), key_(std::move(key)) {}
    const std::string& Key() const { return key_; }

private:
    std::string key_;
};

}  // namespace engine
