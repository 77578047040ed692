/*
 * Builds the settings from defaults, then a JSON file, then command-line flags, each step
 * overriding the one before. One table, Options(), ties a flag and a JSON key to a function that
 * checks and stores the value, so both sources obey the same rules. ApplyJson and ApplyFlags look
 * up the entry, turn the input into text or a bool and pass it on. A string returned by the setter
 * says what was expected and ends up in the SettingsError message.
 */
#include "engine/settings/Settings.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/settings/EmailAddress.h"
#include "engine/settings/SettingsError.h"

namespace engine {
namespace {

// Flag entries are stored through setFlag, the other two through setText, and the unused function
// is null, so the kind must match the function supplied. Integer differs from Text in that JSON
// may also give a number.
enum class Kind { Flag, Text, Integer };

struct Option {
    const char* flag;     // nullptr: settings.json only
    const char* jsonKey;
    Kind kind;
    // Checks and stores a value; returns what was expected when the value does not fit.
    std::function<const char*(Settings&, const std::string&)> setText;
    std::function<void(Settings&, bool)> setFlag;
};

bool IsUrl(const std::string& v) { return v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0; }

// Zero is accepted, so a caller that needs more checks for it, as SetWindow does. The whole text
// has to be the number: "12a", "+5" and an empty string fail, as does a value too large for long,
// and out is then left alone.
bool ParsePositive(std::string_view text, long& out) {
    long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < 0) return false;
    out = v;
    return true;
}

// "1280x720" splits at index 4 into 1280 and 720; "1x2x3" fails because "2x3" is not a whole
// number. Each side must lie in 1 to 16384, and nothing is stored until both fit.
const char* SetWindow(Settings& s, const std::string& v) {
    constexpr const char* expected = "a size WxH, for example 1280x720";
    auto x = v.find_first_of("xX");
    long w = 0, h = 0;
    if (x == std::string::npos || !ParsePositive(std::string_view(v).substr(0, x), w) ||
        !ParsePositive(std::string_view(v).substr(x + 1), h) || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return expected;
    s.windowWidth = static_cast<int>(w);
    s.windowHeight = static_cast<int>(h);
    return nullptr;
}

const char* SetNonEmpty(std::string& field, const std::string& v, const char* expected) {
    if (v.empty()) return expected;
    field = v;
    return nullptr;
}

// Built on the first call and shared from then on, so the entry pointers taken by the lookups stay
// valid. Flags and JSON keys must be unique here, because the lookups run through the whole table
// and keep the last match.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--data-dir", "dataDir", Kind::Text,
         [](Settings& s, const std::string& v) { return SetNonEmpty(s.dataDir, v, "a folder"); }, nullptr},
        {"--bucket", "bucket", Kind::Text,
         [](Settings& s, const std::string& v) { return SetNonEmpty(s.bucket, v, "an http(s) URL or a folder"); },
         nullptr},
        {"--language", "language", Kind::Text,
         [](Settings& s, const std::string& v) -> const char* {
             if (v.size() < 2 || v.size() > 3) return "a lower-case language code, for example en";
             for (char c : v)
                 if (c < 'a' || c > 'z') return "a lower-case language code, for example en";
             s.language = v;
             return nullptr;
         },
         nullptr},
        {"--region", "region", Kind::Text,
         [](Settings& s, const std::string& v) -> const char* {
             // The casts matter: isalpha and toupper are undefined for negative char values.
             // Either case is accepted and stored as upper case, so "ua" becomes "UA".
             if (v.size() != 2 || !std::isalpha(static_cast<unsigned char>(v[0])) ||
                 !std::isalpha(static_cast<unsigned char>(v[1])))
                 return "a two-letter region code, for example UA";
             s.region = {static_cast<char>(std::toupper(static_cast<unsigned char>(v[0]))),
                         static_cast<char>(std::toupper(static_cast<unsigned char>(v[1])))};
             return nullptr;
         },
         nullptr},
        {"--offline", "offline", Kind::Flag, nullptr, [](Settings& s, bool b) { s.offline = b; }},
        {"--window", "window", Kind::Text, SetWindow, nullptr},
        {"--fullscreen", "fullscreen", Kind::Flag, nullptr, [](Settings& s, bool b) { s.fullscreen = b; }},
        {"--headless", "headless", Kind::Flag, nullptr, [](Settings& s, bool b) { s.headless = b; }},
        {"--frames", "frames", Kind::Integer,
         [](Settings& s, const std::string& v) -> const char* {
             long n = 0;
             if (!ParsePositive(v, n)) return "a whole number of frames, 0 or more";
             s.frames = n;
             return nullptr;
         },
         nullptr},
        {"--screenshot", "screenshot", Kind::Text,
         [](Settings& s, const std::string& v) { return SetNonEmpty(s.screenshot, v, "a file name"); }, nullptr},
        {"--dev", "dev", Kind::Flag, nullptr, [](Settings& s, bool b) { s.dev = b; }},
        {"--support-email", "supportEmail", Kind::Text,
         [](Settings& s, const std::string& v) -> const char* {
             if (!IsPlainEmailAddress(v)) return "a plain mail address, for example help@example.org";
             s.supportEmail = v;
             return nullptr;
         },
         nullptr},
        {"--attribution-key", "attributionKey", Kind::Text,
         [](Settings& s, const std::string& v) -> const char* {
             // Tested separately because the loop below would let an empty string through.
             if (v.empty()) return "letters and digits";
             for (char c : v)
                 if (!std::isalnum(static_cast<unsigned char>(c))) return "letters and digits";
             s.attributionKey = v;
             return nullptr;
         },
         nullptr},
        {nullptr, "eventCollector", Kind::Text,
         [](Settings& s, const std::string& v) -> const char* {
             // An empty string is accepted here, so the file can clear the setting.
             if (!v.empty() && !IsUrl(v)) return "an http(s) URL";
             s.eventCollector = v;
             return nullptr;
         },
         nullptr},
        {nullptr, "remoteConfig", Kind::Text,
         [](Settings& s, const std::string& v) { return SetNonEmpty(s.remoteConfig, v, "a file or an http(s) URL"); },
         nullptr},
        {"--renderer", "renderer", Kind::Text,
         [](Settings& s, const std::string& v) -> const char* {
             if (v != "software" && v != "accelerated") return "software or accelerated";
             s.renderer = v;
             return nullptr;
         },
         nullptr},
        {nullptr, "storeScheme", Kind::Text,
         [](Settings& s, const std::string& v) -> const char* {
             // Takes the scheme's name alone: "my-app" fits, "my-app:" fails at the colon.
             if (v.empty() || !std::isalpha(static_cast<unsigned char>(v[0]))) return "a URL scheme";
             for (char c : v)
                 if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
                     return "a URL scheme";
             s.storeScheme = v;
             return nullptr;
         },
         nullptr},
    };
    return options;
}

}  // namespace

// An unknown key is an error, which catches misspellings. Values are stored key by key, so those
// handled before a throw stay changed in this object; Load lets the exception through and its
// half-filled copy is dropped.
void Settings::ApplyJson(const nlohmann::json& object) {
    if (!object.is_object()) throw SettingsError("settings: the file must hold one JSON object");
    for (auto& [key, value] : object.items()) {
        const Option* found = nullptr;
        for (auto& o : Options())
            if (key == o.jsonKey) found = &o;
        if (!found) throw SettingsError(fmt::format("settings: unknown key \"{}\"", key));
        if (found->kind == Kind::Flag) {
            if (!value.is_boolean()) throw SettingsError(fmt::format("settings: \"{}\" expects true or false", key));
            found->setFlag(*this, value.get<bool>());
            continue;
        }
        std::string text;
        // A whole number goes through text to meet the same check as the flag: 60 becomes "60".
        // The string "60" works too, while 60.5 is refused.
        if (found->kind == Kind::Integer && value.is_number_integer()) {
            text = std::to_string(value.get<long long>());
        } else if (value.is_string()) {
            text = value.get<std::string>();
        } else {
            throw SettingsError(fmt::format("settings: \"{}\" expects {}", key,
                                            found->kind == Kind::Integer ? "a number" : "a string"));
        }
        if (const char* expected = found->setText(*this, text))
            throw SettingsError(fmt::format("settings: \"{}\" = \"{}\" is not {}", key, text, expected));
    }
}

// args must not include the program name, which would be an unknown flag. Flags are compared
// whole, so "--frames" followed by "10" works and "--frames=10" does not. When a flag is repeated,
// the last value wins.
void Settings::ApplyFlags(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Option* found = nullptr;
        for (auto& o : Options())
            if (o.flag && a == o.flag) found = &o;
        if (!found) throw SettingsError(fmt::format("unknown flag \"{}\"", a));
        if (found->kind == Kind::Flag) {
            // A bare flag can only switch on; a true from the file cannot be turned off from the
            // command line.
            found->setFlag(*this, true);
            continue;
        }
        if (i + 1 >= args.size()) throw SettingsError(fmt::format("{} needs a value", a));
        // Stepping past the value keeps the loop from reading it as a flag; it is taken as is,
        // even when it begins with dashes.
        const std::string& v = args[++i];
        if (const char* expected = found->setText(*this, v))
            throw SettingsError(fmt::format("{} \"{}\": expected {}", a, v, expected));
    }
}

Settings Settings::Load(const std::filesystem::path& settingsFile, const std::vector<std::string>& args) {
    Settings s;
    std::error_code ec;
    // A missing file is fine and leaves the defaults; the error_code overload makes a failed
    // lookup count as missing instead of throwing.
    if (!settingsFile.empty() && std::filesystem::exists(settingsFile, ec)) {
        if (std::filesystem::is_directory(settingsFile, ec))
            throw SettingsError(fmt::format("settings: {} is a folder, not a file", settingsFile.string()));
        std::ifstream in(settingsFile);
        // The false turns off parse exceptions, so bad JSON comes back as a discarded value and is
        // reported as a SettingsError below.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!in.good() && !in.eof()) throw SettingsError(fmt::format("settings: cannot read {}", settingsFile.string()));
        if (j.is_discarded())
            throw SettingsError(fmt::format("settings: {} is not valid JSON", settingsFile.string()));
        s.ApplyJson(j);
    }
    s.ApplyFlags(args);
    return s;
}

bool Settings::BucketIsUrl() const { return IsUrl(bucket); }

// Written by hand and separate from Options(): a new flag has to be added in both places. Settings
// without a flag are not listed.
const char* Settings::Usage() {
    return "usage: berryland [--window WxH] [--fullscreen] [--headless] [--frames N] [--screenshot FILE]\n"
           "                 [--data-dir DIR] [--bucket URL|DIR] [--language CODE] [--region CC] [--offline]\n"
           "                 [--dev] [--support-email ADDRESS] [--attribution-key KEY]\n"
           "                 [--renderer software|accelerated]\n";
}

}  // namespace engine
