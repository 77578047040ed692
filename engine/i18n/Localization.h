#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The UI text tables, one JSON object of term -> text per language in `<folder>/<code>.json`, switched by
// the lower-case language code. Lookup of a term the current table lacks logs a warning once per language
// and term and gives the term itself, so a missing text shows as its key and never as nothing. Main thread.
class Localization {
public:
    explicit Localization(std::filesystem::path tablesFolder,
                          std::vector<std::string> languages = {"en", "uk", "es"});

    const std::vector<std::string>& Languages() const { return languages_; }
    // Empty until the first SetLanguage.
    const std::string& CurrentLanguage() const { return current_; }

    // Loads and selects the table of `code` (an exact code of Languages(); anything else throws
    // std::invalid_argument). A missing or malformed table file is an error in the log and an empty table.
    // Raises LanguageChanged when the language differs from the current one.
    void SetLanguage(const std::string& code);

    bool HasTerm(const std::string& term) const;
    std::string GetTerm(const std::string& term) const;

    // Raised with the new code after the table has switched.
    Event<const std::string&> LanguageChanged;

private:
    std::filesystem::path folder_;
    std::vector<std::string> languages_;
    std::string current_;
    std::map<std::string, std::string> table_;
    mutable std::set<std::pair<std::string, std::string>> warned_;
};

}  // namespace engine
