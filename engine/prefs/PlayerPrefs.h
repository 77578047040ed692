#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace engine {

// String values by key, kept in one JSON object file. Every change is saved at once, atomically (see
// WriteFileAtomically), so a crash or a kill never loses an earlier save nor leaves a partial file. A file
// that cannot be read or is not a JSON object is moved aside as `<file>.corrupt-<time>` with a warning, and
// the store starts empty; a key whose value is not a string is dropped alone, with a warning. A failed save throws std::system_error and keeps the value in memory;
// the next change, or storing the same value again, retries it. Storing a value the file already holds
// writes nothing.
// Main thread only.
class PlayerPrefs {
public:
    explicit PlayerPrefs(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    // The stored value, or `fallback` when the key is missing.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void SetAside(const std::string& why);
    void Save();

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    bool unsaved_ = false;  // the last save failed: memory holds values the file lacks
};

}  // namespace engine
