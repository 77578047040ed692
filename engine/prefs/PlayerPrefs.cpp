/*
 * Keeps string preferences in a map that mirrors one JSON file. The constructor loads the file, or
 * sets a bad one aside, and each later change goes through Save, which rewrites the whole file.
 * The unsaved_ flag links the calls: while it is set, the shortcuts that skip needless writes are
 * off.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

PlayerPrefs::PlayerPrefs(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    // The error is dropped here; without the folder it is the first save that throws.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    Load();
}

void PlayerPrefs::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) return SetAside("cannot be read");
    // The false turns exceptions off: bad text, an empty file included, comes back as a discarded
    // value.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return SetAside("is not a JSON object");
    // A value of another type (a hand-edited number, say) resets its key alone, as an unreadable text under
    // it does for its reader: the other keys hold the child's language, tutorials and onboarding.
    for (auto& [key, value] : j.items()) {
        if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else {
            Log::Warning("Preferences file {} holds a {} under \"{}\", not a text; that key is reset", file_.string(),
                         value.type_name(), key);
        }
    }
}

void PlayerPrefs::SetAside(const std::string& why) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::filesystem::path aside = file_;
    aside += std::string(".corrupt-") + stamp;
    std::error_code ec;
    // A second file set aside within the same second gets the ending -2, the next -3, so no
    // earlier copy is overwritten.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::Warning("Preferences file {} {}; it could not be moved aside ({}), starting empty", file_.string(), why,
                     ec.message());
    } else {
        Log::Warning("Preferences file {} {}; kept as {}, starting empty", file_.string(), why, aside.string());
    }
    values_.clear();
}

bool PlayerPrefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    // Storing what the file already holds writes nothing: start-up stores several values it has just read.
    if (!unsaved_ && it != values_.end() && it->second == value) return;
    values_[key] = value;
    Save();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Deleting a missing key writes nothing, unless an earlier failed save is still to be retried.
    if (values_.erase(key) != 0 || unsaved_) Save();
}

void PlayerPrefs::Save() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    // Set before the write, which may throw: the flag then stays true and the next change writes
    // again.
    unsaved_ = true;
    // Invalid UTF-8 in a value is replaced; the default handler would throw.
    WriteFileAtomically(file_, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    unsaved_ = false;
}

}  // namespace engine
