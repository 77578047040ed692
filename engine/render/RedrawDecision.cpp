/*
 * Keeps a copy of the last frame drawn and reports a redraw at the first difference, testing the
 * single values before the whole list and the textures. NeedsDraw changes nothing, so Drawn has to
 * follow each drawing, or later frames are compared with an older picture.
 */
#include "engine/render/RedrawDecision.h"

#include "engine/render/Texture.h"

namespace engine {

bool RedrawDecision::NeedsDraw(const DrawList& frame, Color bars, Vector2 outputSize, uint64_t visibleChanges) const {
    if (!valid_ || visibleChanges != visibleChanges_ || !(bars == bars_) || !(outputSize == outputSize_)) return true;
    if (!(frame == drawn_)) return true;
    // The same texture pointers: each must still be the texture drawn (not a new one at a freed address) with
    // the pixels drawn.
    const auto& batches = frame.Batches();
    if (batches.size() != textures_.size()) return true;
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!batches[i].texture) continue;
        // Gives null once the texture is gone, which never equals the batch's pointer, so Version
        // is not called on null.
        std::shared_ptr<const Texture> held = textures_[i].texture.lock();
        if (held.get() != batches[i].texture || held->Version() != textures_[i].version) return true;
    }
    return false;
}

void RedrawDecision::Drawn(const DrawList& frame, Color bars, Vector2 outputSize, uint64_t visibleChanges) {
    drawn_ = frame;
    textures_.clear();
    for (const auto& batch : frame.Batches()) {
        if (batch.texture) {
            textures_.push_back({batch.texture->weak_from_this(), batch.texture->Version()});
        } else {
            // An untextured batch still takes an entry, so index i means the same batch in both
            // lists.
            textures_.push_back({{}, 0});
        }
    }
    bars_ = bars;
    outputSize_ = outputSize;
    visibleChanges_ = visibleChanges;
    valid_ = true;
}

}  // namespace engine
