/*
 * Holds one area's bubbles, its collider and the progress marks that the washing logic reads back.
 * The marks are set from outside and are not derived from the bubbles.
 */
#pragma once
#include <vector>

#include "MiniGames/Bath/Bubble.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace app::bath {

// One area of a character with its bubbles (foam, or tufts when combing), shown and hidden in list order.
class WashZone final : public engine::Component {
public:
    // List order is the order of appearing and vanishing. The zone does not delete these.
    std::vector<Bubble*> bubbles;
    engine::Collider2D* collider2D = nullptr;

    int BubblesCount() const { return static_cast<int>(bubbles.size()); }
    bool AllBubblesActivated() const { return allBubblesActivated_; }
    bool AllBubblesDisabled() const { return allBubblesDisabled_; }
    HandleItemZone RecordedZone() const { return _handleItemZone; }
    // Tests x and y only; a zone without a collider contains nothing.
    bool Contains(engine::Vector3 point) const { return collider2D && collider2D->OverlapPoint({point.x, point.y}); }
    int ShownCount() const;

    void ActivateBubbles(int bubblesToActivate, HandleItemZone handleItemZone);
    void DeactivateBubbles(int bubblesToDeactivate);
    void ActivateAll(bool changeSprite);
    void DisableAll();
    // Showing or hiding bubbles does not touch these two marks, and nothing here clears them
    // again.
    void SetAllEnabled() { allBubblesActivated_ = true; }
    void SetAllDisabled() { allBubblesDisabled_ = true; }

private:
    // The last zone value given to ActivateBubbles, reused by ActivateAll for the bubbles it adds.
    HandleItemZone _handleItemZone = HandleItemZone::Zone1;
    bool allBubblesActivated_ = false;
    bool allBubblesDisabled_ = false;
};

}  // namespace app::bath
