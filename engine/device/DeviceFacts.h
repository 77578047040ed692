#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Reads an environment variable; nullptr when unset. Tests pass their own.
using EnvLookup = std::function<const char*(const char*)>;
EnvLookup ProcessEnvironment();

// The upper-case two-letter region of a locale name ("uk_UA.UTF-8" -> "UA", "es_419" -> ""), or "".
std::string RegionFromLocale(std::string_view locale);
// The region setting when given, else the first of LC_ALL and LANG that names a region, else "".
std::string ResolveRegion(const std::string& setting, const EnvLookup& env);

// PRETTY_NAME (else NAME) of an os-release text, or "Linux".
std::string OsNameFromOsRelease(std::string_view text);

// The data folder: `override` when given, else $XDG_DATA_HOME/berryland, else ~/.local/share/berryland.
std::filesystem::path ResolveDataFolder(const std::string& override, const EnvLookup& env);

}  // namespace engine
