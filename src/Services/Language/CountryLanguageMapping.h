#pragma once
#include <string>
#include <vector>

namespace app {

// One entry of the country table: a region code and its languages in order of preference.
struct CountryLanguageMapping {
    std::string countryName;
    std::string countryCode;
    std::vector<std::string> languages;
};

}  // namespace app
