#pragma once

namespace app {

class HelpHand;

// Makes hands: an object "HelpHand" in the persistent scene (so it survives scene changes) with a child
// "Sprite" drawing the art "HelpHand/hand" on the "HelpHand" layer, pivoted at the fingertip so the hand's
// position is the point it touches. A new hand is inactive and transparent.
class HelpHandFactory {
public:
    static constexpr const char* ArtKey = "HelpHand/hand";
    // The fingertip in pixels of the art, from its top-left corner.
    static constexpr float FingertipX = 76.0f;
    static constexpr float FingertipY = 8.0f;

    // Throws like engine::TextureCache::Acquire when the art is missing.
    HelpHand& Create();
};

}  // namespace app
