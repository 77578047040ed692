#pragma once
#include <filesystem>

#include "Platform/ITextResources.h"

namespace app {

// Text resources from the built content folder: `<folder>/<name>.json`.
class ContentTextResources final : public ITextResources {
public:
    explicit ContentTextResources(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> LoadText(const std::string& name) const override;

private:
    std::filesystem::path folder_;
};

}  // namespace app
