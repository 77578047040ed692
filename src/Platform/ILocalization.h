#pragma once
#include <string>

namespace app {

// The localisation tables: switched by the lower-case language code ("en", "uk", "es").
class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual void SetLanguage(const std::string& code) = 0;
    // The current table's text of `term`; the term itself where there is none.
    virtual std::string GetTerm(const std::string& term) const { return term; }
};

}  // namespace app
