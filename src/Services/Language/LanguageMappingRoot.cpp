/*
 * Turns the country table's JSON text into plain structs. Each level is type-checked before it is
 * read, so a wrong type leaves out that part and not the whole table.
 */
#include "Services/Language/LanguageMappingRoot.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace app {

LanguageMappingRoot LanguageMappingRoot::Parse(const std::string& text) {
    LanguageMappingRoot root;
    // The null callback and false make a syntax error come back as a discarded value instead of an
    // exception.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning("CountryLanguageMapping is not a JSON object");
        return root;
    }
    auto list = j.find("countries");
    if (list == j.end() || !list->is_array()) return root;
    for (const auto& e : *list) {
        if (!e.is_object()) continue;
        CountryLanguageMapping m;
        if (auto n = e.find("countryName"); n != e.end() && n->is_string()) m.countryName = n->get<std::string>();
        if (auto c = e.find("countryCode"); c != e.end() && c->is_string()) m.countryCode = c->get<std::string>();
        if (auto l = e.find("languages"); l != e.end() && l->is_array()) {
            for (const auto& name : *l) {
                // Other types are dropped and the order is kept: ["UK", 5, "EN"] gives UK, EN.
                if (name.is_string()) m.languages.push_back(name.get<std::string>());
            }
        }
        // Also reached by an object without a countryCode, which then enters with an empty code.
        root.countries.push_back(std::move(m));
    }
    return root;
}

}  // namespace app
