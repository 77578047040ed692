#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace engine {

// Decoded clips by key, so each sound file is decoded once however many sources play it. Thread-safe: an
// asset loader may fill it from a worker while the main thread reads it.
class AudioClipCache {
public:
    // The clip cached under `key`, decoding `file` on first use; throws AudioLoadError naming the file.
    std::shared_ptr<const AudioClip> Load(const std::string& key, const std::filesystem::path& file);
    // The cached clip, or nullptr.
    std::shared_ptr<const AudioClip> Find(const std::string& key) const;
    void Insert(const std::string& key, std::shared_ptr<const AudioClip> clip);
    // Forgets the key; sources still holding the clip keep playing it.
    void Remove(const std::string& key);
    void Clear();
    size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
