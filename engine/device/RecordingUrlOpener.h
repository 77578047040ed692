#pragma once
#include <string>
#include <vector>

#include "engine/device/IUrlOpener.h"

namespace engine {

// Records the URLs it is asked to open and opens nothing.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace engine
