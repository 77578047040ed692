#pragma once
#include <memory>
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/FindNumbers/LevelNumbersType.h"
#include "MiniGames/FindNumbers/NumberLevels.h"
#include "Onboarding/Transition.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/haptics/IHaptics.h"
#include "engine/tasks/CancellationToken.h"

namespace app {

class NumbersFactory;
class NumberShapesContainer;
class NumbersMover;
class PickedNumber;
class PickedNumbersContainer;
class RightPanelFitter;
class SelectNumbers;

// The number-finding game: three consecutive digits from the chosen one (modulo ten), each found five times
// among its own copies and then five times more among the other digits' copies. A found digit says its name
// and flies to the next outline of the panel; one tap is handled at a time. The game's opening (report,
// OnStarted, the loop's curtain) happens once per game, not again for its second and third digit. The back
// button's second tap ends the game in play at once: a flight under way is called off and nothing of that
// game counts any more, so the next game starts clean. Data that cannot carry a game (a digit without its
// picture, five copies, panel looks or a background, or a panel of fewer than five places) is logged and
// the game is closed instead of started.
class FindNumbersMiniGameLifeCycle final : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    static constexpr int CountToComplete = 5;
    static constexpr int StagesPerDigit = 2;
    static constexpr double PauseBetweenDigits = 1.0;
    static constexpr double PauseBeforeFinish = 1.0;

    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, NumbersFactory, NumberShapesContainer,
                                RightPanelFitter, AudioService, IMiniGameLoopActivity, IMiniGameAnalytics, Transition,
                                NumberLevels, SelectNumbers, PickedNumbersContainer, NumbersMover, engine::IHaptics,
                                IRandomGenerator>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    FindNumbersMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                 NumbersFactory& numbersFactory, NumberShapesContainer& shapesContainer,
                                 RightPanelFitter& rightPanelFitter, AudioService& audioService,
                                 IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService,
                                 Transition& transition, NumberLevels& numberLevels, SelectNumbers& selectNumbers,
                                 PickedNumbersContainer& pickedNumbersContainer, NumbersMover& numbersMover,
                                 engine::IHaptics& haptics, IRandomGenerator& random);

    MiniGameNames GameName() const override { return MiniGameNames::FindNumbers; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> Finish() override;

    void OnGameSelected(LevelNumbersType levelNumbersType);
    void PlayLoopLevels();
    static std::vector<LevelNumbersType> GetThreeSequentialLevels(LevelNumbersType startLevel);
    void Clear();
    engine::Task<> PutNumber(PickedNumber& pickedNumber);

    bool IsLoopStarted() const;
    LevelNumbersType CurrentType() const { return _type; }
    int CompletedNumbersCount() const { return _completedNumbersCount; }
    int CompletedDifficultiesCount() const { return _completedDifficultiesCount; }
    bool IsMoving() const { return _isMoving; }
    const std::vector<LevelNumbersType>& LevelsOrder() const { return _levelsOrder; }
    // Why the scene's data cannot carry a game; empty when it can.
    std::string DataProblem() const;

private:
    void BeginGame(LevelNumbersType startLevel);
    void StartDigit();
    void OnBackClicked();
    engine::Task<> LoadNextLevelOrFinish(engine::CancellationToken game);
    void ShowPanel(bool show);

    NumbersFactory& numbersFactory_;
    NumberShapesContainer& shapesContainer_;
    RightPanelFitter& rightPanelFitter_;
    AudioService& audioService_;
    NumberLevels& numberLevels_;
    SelectNumbers& selectNumbers_;
    PickedNumbersContainer& pickedNumbersContainer_;
    NumbersMover& numbersMover_;
    engine::IHaptics& haptics_;
    IRandomGenerator& random_;

    LevelNumbersType _type = LevelNumbersType::Zero;
    int _completedDifficultiesCount = 0;
    int _completedNumbersCount = 0;
    bool _isMoving = false;
    int _currentOrderIndex = 0;
    std::vector<LevelNumbersType> _levelsOrder;
    bool finishing_ = false;
    // One per game: the back button cancels it, ending whatever that game still had under way.
    std::unique_ptr<engine::CancellationTokenSource> game_;
    std::vector<engine::Subscription> subscriptions_;
    std::vector<engine::Subscription> numberSubscriptions_;
};

}  // namespace app
