#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/Bath/CharAnimationNames.h"
#include "MiniGames/Bath/GreetingsChar.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/MainChar.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"

namespace app::bath {

// Both sets of characters of a bath scene: the greeting row (one chosen in advance, the Squirrel when the
// scene has several characters, else Pomsy) and the bathed characters, one of which shows from the second
// phase on. All stand frozen until the first phase lets them move. Requests on the bathed character
// supersede each other: a newer one completes the older wait without error. Every wait ends with the
// scene (OperationCanceled).
class Char final : public engine::Component, public IBathCharacters {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;

    std::vector<MainChar> skeletonAnimationMainChars;
    CharAnimationNames charAnimationNames;
    std::vector<GreetingsChar*> greetingsChars;
    bool isMultipleCharacters = false;
    static constexpr float MixDuration = 0.2f;

    void Construct(IRandomGenerator& random) { random_ = &random; }

    const MainChar* SelectedMainChar() const { return _selectedMainChar; }
    GreetingsChar* SelectedGreetingsCharacter() const { return _selectedGreetingsCharacter; }
    BathCharacterType SelectedCharacterType() const override;

    void ActiveMainChar(bool active) override;
    void BlockGreetingsChars() override;
    void PlayAllGreetingsIdle() override;
    void SetTimeScale(bool enable) override;
    engine::Task<> PlayGreetingsAction() override;

    engine::Task<> PlayAnimationMainChar(std::string animationName, bool loop, bool withMix = true);
    engine::Task<> PlayRandomCycle(std::string baseAnim, std::vector<std::string> randomAnimsList, bool withMix = true);

    engine::Task<> PlayMudLoop() override;
    engine::Task<> PlayMudSpecial() override;
    engine::Task<> PlayUnderFoam() override;
    engine::Task<> PlayShowerEndStart() override;
    engine::Task<> PlayShowerEndLoop() override;
    engine::Task<> PlayWetLoop() override;
    engine::Task<> PlayHairdryerLoop() override;
    engine::Task<> PlayHairdryerEnd() override;
    engine::Task<> PlayFluffyLoop() override;
    engine::Task<> PlayFluffyEnd() override;
    engine::Task<> PlayShiny() override;
    engine::Task<> PlayPajamasStart(HandleItemZone zone) override;
    engine::Task<> PlayPajamas(HandleItemZone zone) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One request; true when a later request superseded it.
    engine::Task<bool> Request(std::string animationName, bool loop, bool withMix);
    void HandleCharacterSelection(GreetingsChar& character, BathCharacterType characterType);
    const MainChar& RequireSelected() const;

    IRandomGenerator* random_ = nullptr;
    std::shared_ptr<engine::CancellationTokenSource> _animationCancellationToken;
    GreetingsChar* _selectedGreetingsCharacter = nullptr;
    const MainChar* _selectedMainChar = nullptr;
    std::vector<engine::Subscription> selections_;
};

}  // namespace app::bath
