#pragma once
#include <string>

namespace app {

// What the clip services need of the UI language: the current language's name ("EN", "UK" or "ES"), which
// names the clip files of that language.
class ICurrentLanguage {
public:
    virtual ~ICurrentLanguage() = default;
    virtual std::string CurrentLanguageName() const = 0;
};

}  // namespace app
