#pragma once
#include <string>

namespace engine {

// Hands a URL to the desktop (mail client, browser, store). Device::OpenURL checks the URL first.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the desktop could not be asked.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
