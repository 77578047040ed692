#pragma once
#include "engine/device/IUrlOpener.h"

namespace engine {

// Opens URLs through SDL_OpenURL, which starts xdg-open directly (no shell is involved, so the URL is one
// argument and never a command line).
class SystemUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace engine
