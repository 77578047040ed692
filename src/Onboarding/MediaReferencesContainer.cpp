/*
 * Picks the video key for a slide by trying the current language's list and then the English one.
 * Both tries go through Find, which treats a missing list, an index out of range and an unshipped
 * file alike, as no result.
 */
#include "Onboarding/MediaReferencesContainer.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace app {
namespace {

// Resolve reports a missing file by throwing, so the exception is turned into a plain false here;
// other exception types pass through.
bool ContentHas(const std::string& key) {
    try {
        engine::Assets::Resolve(key, "video", {"mp4"});
        return true;
    } catch (const engine::AssetError&) {
        return false;
    }
}

}  // namespace

std::optional<std::string> MediaReferencesContainer::Find(Language language, int index) const {
    auto list = references.find(language);
    if (list == references.end() || index < 0 || index >= static_cast<int>(list->second.size())) return std::nullopt;
    const std::string& key = list->second[index];
    bool shipped = isShipped ? isShipped(key) : ContentHas(key);
    if (!shipped) {
        engine::Log::Warning("The onboarding video {} is not shipped", key);
        return std::nullopt;
    }
    return key;
}

std::optional<std::string> MediaReferencesContainer::GetVideo(int index) const {
    // Without an injected language the lookup goes straight to English.
    std::string language = language_ ? language_->CurrentLanguageName() : "EN";
    for (const auto& [listed, videos] : references) {
        // English is passed over here because it is tried after the loop; otherwise a missing
        // English file would be warned about twice.
        if (ToString(listed) != language || listed == Language::EN) continue;
        if (auto video = Find(listed, index)) return video;
    }
    if (auto video = Find(Language::EN, index)) return video;
    engine::Log::Error("The onboarding has no video {} in {} nor in EN", index, language);
    return std::nullopt;
}

std::vector<std::string> MediaReferencesContainer::ShippedClips(Language language) {
    std::vector<std::string> keys;
    // Slides count from 1 while the lists count from 0, so element 0 holds the key with
    // "Onboarding1".
    for (int slide = 1; slide <= 3; ++slide)
        keys.push_back("Clips/Onboarding" + std::to_string(slide) + "_" + std::string(ToString(language)));
    return keys;
}

}  // namespace app
