#pragma once
#include <string>

namespace app {

// The localisation tables: switched by the lower-case language code ("en", "uk", "es").
class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual void SetLanguage(const std::string& code) = 0;
};

}  // namespace app
