/*
 * Works out region, system name and data folder from text and environment values. The environment
 * comes in as a lookup function, so the parsing and the fallback order do not depend on the real
 * process environment. Missing or unusable input leads to the next source or a default, not to an
 * error.
 */
#include "engine/device/DeviceFacts.h"

#include <cctype>
#include <cstdlib>

namespace engine {

EnvLookup ProcessEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

std::string RegionFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    auto underscore = locale.find('_');
    if (underscore == std::string_view::npos) return "";
    auto rest = locale.substr(underscore + 1);
    // For "sr_RS@latin" the rest is "RS@latin" and end is 2, leaving "RS". With neither mark, end
    // is npos and the whole rest is taken.
    auto end = rest.find_first_of(".@");
    auto territory = rest.substr(0, end);
    if (territory.size() != 2 || !std::isalpha(static_cast<unsigned char>(territory[0])) ||
        !std::isalpha(static_cast<unsigned char>(territory[1])))
        return "";
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(territory[0]))),
            static_cast<char>(std::toupper(static_cast<unsigned char>(territory[1])))};
}

std::string ResolveRegion(const std::string& setting, const EnvLookup& env) {
    // An explicit setting is returned unchanged, without the two-letter check or upper-casing.
    if (!setting.empty()) return setting;
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = env(name);
        if (!value) continue;
        // A value without a region, such as LC_ALL=C, does not end the search; LANG is still
        // tried.
        std::string region = RegionFromLocale(value);
        if (!region.empty()) return region;
    }
    return "";
}

std::string OsNameFromOsRelease(std::string_view text) {
    std::string name;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // For a last line without a newline this moves past the size, which ends the loop.
        start = end + 1;
        auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        auto key = line.substr(0, eq);
        auto value = line.substr(eq + 1);
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (key == "PRETTY_NAME" && !value.empty()) return std::string(value);
        // NAME is only remembered, since a PRETTY_NAME may still follow; that one returns at once.
        if (key == "NAME" && !value.empty()) name = value;
    }
    return name.empty() ? "Linux" : name;
}

std::filesystem::path ResolveDataFolder(const std::string& override, const EnvLookup& env) {
    if (!override.empty()) return override;
    // A relative XDG_DATA_HOME is ignored, so the folder does not depend on the working directory.
    if (const char* xdg = env("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "berryland";
    const char* home = env("HOME");
    // An unset or empty HOME gives /tmp/.local/share/berryland.
    return std::filesystem::path(home && home[0] ? home : "/tmp") / ".local/share/berryland";
}

}  // namespace engine
