#pragma once
#include "MiniGames/Memories/LeafCharacters.h"
#include "UI/Buttons/UIButton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

// One memory card, a button: a counted tap raises OnLeafClick; the game decides what it means. The card's
// animator turns it ("Up" shows the picture, "Down" hides it); a new card shows its picture. A card that is
// face up (Up) is left alone by the game. Every wait ends with the card's object.
class Leaf : public UIButton {
public:
    engine::SpriteRenderer* characterRenderer = nullptr;
    engine::Animator* animator = nullptr;
    float animationDuration = 1.0f;
    float hideDuration = 1.0f;

    LeafCharacters Character() const { return character_; }
    bool Up() const { return up_; }

    // Remembers the current scale for Show, takes the picture and shows it.
    void Setup(LeafCharacters character, const engine::Sprite& icon);
    engine::Task<> TurnUp();
    engine::Task<> TurnDown();
    // Shrinks the card to nothing over hideDuration; Show grows it back to its remembered scale.
    engine::Task<> Hide();
    engine::Task<> Show();

    engine::Event<Leaf&> OnLeafClick;

protected:
    engine::Task<> DoClickAction() override;

private:
    engine::Task<> ScaleTo(engine::Vector3 scale);

    LeafCharacters character_ = LeafCharacters::Frog;
    bool up_ = false;
    engine::Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace app
