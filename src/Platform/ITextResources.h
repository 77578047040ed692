#pragma once
#include <optional>
#include <string>

namespace app {

// Text resources shipped with the app, by name (no extension).
class ITextResources {
public:
    virtual ~ITextResources() = default;
    // None when the app has no resource of that name.
    virtual std::optional<std::string> LoadText(const std::string& name) const = 0;
};

}  // namespace app
