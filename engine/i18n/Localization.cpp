/*
 * Loads one language's term table from JSON and answers lookups from it. SetLanguage builds the
 * new table aside, swaps it in together with the code and then raises LanguageChanged; GetTerm
 * reads whatever table is current.
 */
#include "engine/i18n/Localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

Localization::Localization(std::filesystem::path tablesFolder, std::vector<std::string> languages)
    : folder_(std::move(tablesFolder)), languages_(std::move(languages)) {}

void Localization::SetLanguage(const std::string& code) {
    // Checked before any state changes, so a throw leaves the current language and table as they
    // were.
    if (std::find(languages_.begin(), languages_.end(), code) == languages_.end())
        throw std::invalid_argument("Unknown language code \"" + code + "\"");
    std::map<std::string, std::string> table;
    auto path = folder_ / (code + ".json");
    std::ifstream in(path);
    if (!in) {
        Log::Error("Localisation table {} not found", path.string());
    } else {
        // With exceptions off, a syntax error comes back as a discarded value.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("Localisation table {} is not a JSON object", path.string());
        } else {
            for (auto& [term, text] : j.items()) {
                if (text.is_string())
                    table.emplace(term, text.get<std::string>());
                else
                    Log::Error("Localisation table {}: term \"{}\" is not a text", path.string(), term);
            }
        }
    }
    // Replaced even after a failed load. Table and code are both set before the event, so a
    // listener calling GetTerm gets the new language; selecting the current code again rereads the
    // file without raising it.
    table_ = std::move(table);
    bool changed = code != current_;
    current_ = code;
    if (changed) LanguageChanged.Raise(current_);
}

bool Localization::HasTerm(const std::string& term) const { return table_.count(term) != 0; }

std::string Localization::GetTerm(const std::string& term) const {
    auto it = table_.find(term);
    if (it != table_.end()) return it->second;
    // The insert succeeds only for a new language and term pair, which limits the warning to once.
    if (warned_.emplace(current_, term).second)
        Log::Warning("Localisation: no term \"{}\" in language \"{}\"", term, current_);
    return term;
}

}  // namespace engine
