#include "engine/audio/AudioClipCache.h"

#include "engine/audio/AudioDecoder.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::string& key, const std::filesystem::path& file) {
    if (auto hit = Find(key)) return hit;
    // Decode outside the lock: a long file must not stall readers. Two racing loads of one key both
    // decode, and the first insert wins so every caller shares one clip.
    auto clip = AudioDecoder::DecodeFile(file, key);
    std::lock_guard lock(mutex_);
    auto it = clips_.emplace(key, std::move(clip)).first;
    return it->second;
}

std::shared_ptr<const AudioClip> AudioClipCache::Find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = clips_.find(key);
    return it == clips_.end() ? nullptr : it->second;
}

void AudioClipCache::Insert(const std::string& key, std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(mutex_);
    clips_[key] = std::move(clip);
}

void AudioClipCache::Remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    clips_.erase(key);
}

void AudioClipCache::Clear() {
    std::lock_guard lock(mutex_);
    clips_.clear();
}

size_t AudioClipCache::Size() const {
    std::lock_guard lock(mutex_);
    return clips_.size();
}

}  // namespace engine
