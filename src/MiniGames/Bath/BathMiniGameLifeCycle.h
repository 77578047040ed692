/*
 * Declares the flow that ties the bath's scene pieces to the app's services and to the shared
 * mini-game life cycle. The container builds it, Initialize prepares and launches it, and Dispose
 * ends it; between those, the tool's presses and the phases' callbacks drive the drag state.
 */
#pragma once
#include <memory>

#include "MiniGames/Bath/BathLearning.h"
#include "MiniGames/Bath/BathProgressBar.h"
#include "MiniGames/Bath/BackgroundSetter.h"
#include "MiniGames/Bath/Char.h"
#include "MiniGames/Bath/Combing.h"
#include "MiniGames/Bath/Curtain.h"
#include "MiniGames/Bath/Dressing.h"
#include "MiniGames/Bath/Drying.h"
#include "MiniGames/Bath/GamePhases/PhaseFactory.h"
#include "MiniGames/Bath/HandleItem.h"
#include "MiniGames/Bath/StartBathButton.h"
#include "MiniGames/Bath/Washing.h"
#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/IHelpHand.h"
#include "Onboarding/Transition.h"
#include "Services/Audio/AudioService.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app::bath {

// The bath game: the six phases once, in order, then the reward. The child drags the one tool: a press the
// tool accepts attaches it to the finger, and the finger lifting sends it home. The phases' waits end with
// the scene; an error inside a phase ends the run without the reward.
class BathMiniGameLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, IMiniGameAnalytics, IMiniGameLoopActivity,
                                Transition, BathLearning, AudioService, DragAndDropService, HandleItem, Curtain,
                                BathProgressBar, Char, BackgroundSetter, Washing, Drying, Combing, Dressing, IHelpHand,
                                StartBathButton>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    // Passed to PhaseFactory when the phases are built; the life cycle itself does not wait on it.
    static constexpr float CurtainDelay = 1.0f;
    // How long DetachHandleItem waits after sending the tool home.
    static constexpr float FinishPhaseDelay = 0.7f;

    // Keeps references only: the scene pieces and services must outlive this object.
    BathMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                          IMiniGameAnalytics& analyticsService, IMiniGameLoopActivity& miniGameLoopActivity,
                          Transition& viewTransition, BathLearning& learning, AudioService& audioService,
                          DragAndDropService& dragAndDropService, HandleItem& handleItem, Curtain& curtain,
                          BathProgressBar& bathProgressBar, Char& charBunny, BackgroundSetter& backgroundSetter,
                          Washing& washing, Drying& drying, Combing& combing, Dressing& dressing,
                          IHelpHand& helpHandService, StartBathButton& startBathButton);

    // Overridden by the second entry, which otherwise runs this same code.
    MiniGameNames GameName() const override { return MiniGameNames::Bath; }

    void Initialize() override;
    void Dispose() override;
    // Launched by Initialize. It ends once Finish is started, not once Finish is done.
    engine::Task<> Start() override;

    // Takes the tool from the finger, sends it home and completes after FinishPhaseDelay; the
    // phases get it as a callback.
    engine::Task<> DetachHandleItem();
    void SetDisableHandleItemState(bool state) { _needDisableHandleItem = state; }
    void DragObject(HandleItem& obj, HandleItemZone handleItemZone);
    engine::Task<> ExecutePhasesAsync();

protected:
    // Already complete, so this game adds no wait before the reward.
    engine::Task<> ActionBeforeShowGiveFive() override { return engine::CompletedTask(); }

private:
    BathLearning& learning;
    AudioService& audioService;
    DragAndDropService& dragAndDropService;
    HandleItem& handleItem;
    Curtain& curtain;
    BathProgressBar& bathProgressBar;
    Char& charBunny;
    BackgroundSetter& backgroundSetter;
    Washing& washing;
    Drying& drying;
    Combing& combing;
    Dressing& dressing;
    StartBathButton& startBathButton;
    // True makes the next drag hide the tool's main picture.
    bool _needDisableHandleItem = false;
    // Null until Initialize fills it, so ExecutePhasesAsync must come later.
    std::shared_ptr<PhaseList> _phases;
    // Reset in Dispose, which stops presses from reaching DragObject.
    engine::Subscription toolPressed_;
};

}  // namespace app::bath
