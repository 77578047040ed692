#pragma once
#include <string>
#include <vector>

#include "Services/Language/CountryLanguageMapping.h"

namespace app {

// The country table's root object ({"countries": [...]}, field names exact).
struct LanguageMappingRoot {
    std::vector<CountryLanguageMapping> countries;

    // Reads the table's JSON text; a missing or malformed list reads as empty, a malformed entry is skipped.
    static LanguageMappingRoot Parse(const std::string& text);
};

}  // namespace app
