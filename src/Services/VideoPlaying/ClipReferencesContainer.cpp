/*
 * Builds each reference on first request and keeps it on the heap, so a returned reference stays
 * valid while the maps grow.
 */
#include "Services/VideoPlaying/ClipReferencesContainer.h"

namespace app {

const MediaReference& ClipReferencesContainer::GetForLanguage(ClipNames clipName, const std::string& language) {
    auto& slot = references_[language][clipName];
    if (!slot) {
        slot = std::make_unique<MediaReference>();
        slot->path = std::string(ToString(clipName)) + "_" + language + ".mp4";
        slot->kind = MediaPathKind::RelativeToPersistentData;
    }
    return *slot;
}

}  // namespace app
