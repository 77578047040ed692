#pragma once
#include <string>

namespace app {

// The UI language's name ("EN", "UK" or "ES"), which suffixes the keys of voiced sounds.
class ICurrentLanguage {
public:
    virtual ~ICurrentLanguage() = default;
    virtual std::string CurrentLanguageName() const = 0;
};

}  // namespace app
