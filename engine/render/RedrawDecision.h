#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture;

// Whether a frame must be drawn again, or the output still holds its picture. A frame is drawn when what it
// would draw differs from the last frame drawn (its triangles, colours, textures and their pixels, passes,
// blurs, the letterbox colour, the output's size), when a visible setting changed since then even if it
// changed back (Runtime::VisibleChanges), and after Invalidate (a new back end, a window that lost its
// picture). What decides is the engine's own frame, so scenes need not say what they changed.
class RedrawDecision {
public:
    // The next frame is drawn whatever it holds.
    void Invalidate() { valid_ = false; }
    bool NeedsDraw(const DrawList& frame, Color bars, Vector2 outputSize, uint64_t visibleChanges) const;
    // Keeps what was just drawn, to compare the next frames with.
    void Drawn(const DrawList& frame, Color bars, Vector2 outputSize, uint64_t visibleChanges);

private:
    struct TextureState {
        std::weak_ptr<const Texture> texture;
        uint64_t version;
    };

    bool valid_ = false;
    DrawList drawn_;
    std::vector<TextureState> textures_;  // one per batch of drawn_
    Color bars_;
    Vector2 outputSize_;
    uint64_t visibleChanges_ = 0;
};

}  // namespace engine
