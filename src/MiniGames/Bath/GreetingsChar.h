#pragma once
#include <string>

#include "MiniGames/Bath/BathCharacterType.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// One character of the greeting row. A tap chooses it unless the choice is closed, it is the chosen one
// already, or it was chosen less than 2 s ago; the chosen one shows its highlight and greets. Its waits
// on animations end with its object (a replaced animation's wait otherwise never completes).
class GreetingsChar final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::string greetingsIdle = "Greetings_idle";
    std::string greetingsAction = "Greeting_action";
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    BathCharacterType characterType = BathCharacterType::Pomsy;
    engine::GameObject* lightObject = nullptr;

    BathCharacterType CharacterType() const { return characterType; }
    bool IsSelected() const { return selected_; }
    bool CanSelect() const { return _canSelect; }

    void OnPointerClick(const engine::PointerEventData& data) override;
    void SelectCharacter();
    void Activate();
    void Deselect();
    void Block() { _blocked = true; }
    void SetTimeScale(bool active);
    engine::Task<> SelectionCooldown();
    engine::Task<> PlayGreetingsIdle();
    engine::Task<> PlayGreetingsAction();
    engine::Task<> PlayAnimationGreetingsChar(std::string animationName, bool loop);

    engine::Event<GreetingsChar&, BathCharacterType> OnCharacterSelected;

private:
    bool _canSelect = true;
    bool _blocked = false;
    bool selected_ = false;
};

}  // namespace app::bath
