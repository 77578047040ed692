#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/LevelDifficultyType.h"
#include "MiniGames/MissingElement/PictureLevels.h"
#include "MiniGames/MissingElement/PictureType.h"
#include "Onboarding/Transition.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "UI/Drag/DropLeniency.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/haptics/IHaptics.h"
#include "engine/tasks/CancellationToken.h"

namespace app {

class MissingElementsContainer;
class PictureSlots;
class PictureSlotsContainer;
class RightPanelFitter;
class SelectGameView;
class Shape;
class ShapesFactory;
class ShapesMover;

// The missing-element game: three pictures (the chosen one and two others at random; in loop mode three
// at random, at the easy level), each completed by dragging its waiting shapes from the panel onto their
// outlines. A refused drop flies back, and the next drop of any shape is accepted and flies to that shape's
// own outline; when the shape has no outline in the picture the drop is refused again and the next one is
// still accepted. The back button's second tap ends the game in play at once: drops and pauses under way
// stop, the shapes not offered yet go with the panel's, so the next game starts clean. Data that cannot carry
// a game is logged and the game is closed instead of started.
class MissingElementMiniGameLifeCycle final : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    static constexpr double DelayAfterRefusal = 0.3;
    static constexpr double DelayBeforeClear = 0.5;
    static constexpr double DelayBeforeNextPicture = 2.0;
    static constexpr double DelayBeforeFinish = 1.2;

    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, ShapesMover, ShapesFactory, PictureSlotsContainer,
                                MissingElementsContainer, RightPanelFitter, ISoundPlayer, IMiniGameLoopActivity,
                                IMiniGameAnalytics, Transition, PictureLevels, SelectGameView, engine::IHaptics,
                                IRandomGenerator>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    MissingElementMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                    ShapesMover& shapesMover, ShapesFactory& shapesFactory,
                                    PictureSlotsContainer& pictureSlotsContainer,
                                    MissingElementsContainer& missingElementsContainer,
                                    RightPanelFitter& rightPanelFitter, ISoundPlayer& audioService,
                                    IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService,
                                    Transition& transition, PictureLevels& pictureLevels,
                                    SelectGameView& selectGameView, engine::IHaptics& haptics,
                                    IRandomGenerator& random);

    MiniGameNames GameName() const override { return MiniGameNames::MissingElement; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> Finish() override;

    void OnGameSelected(PictureType pictureType, LevelDifficultyType levelDifficultyType);
    void PlayFirstLevel();
    void Clear();
    engine::Task<> PutShape(Shape& shape);

    bool IsLoopStarted() const;
    PictureType CurrentType() const { return _type; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int CompletedTypesCount() const { return _completedTypesCount; }
    const std::vector<PictureType>& TypesOrder() const { return _typesOrder; }
    PictureSlots* CurrentPicture() const { return _pictureSlots; }
    bool NextDropForced() const { return leniency_.NextIsForced(); }

private:
    void BeginGame(int levelIndex, std::vector<PictureType> order);
    std::vector<PictureType> RandomOrder(std::vector<PictureType> types);
    void ShowPicture();
    engine::Task<> LoadNextLevelOrFinish(engine::CancellationToken game);

    ShapesMover& shapesMover_;
    ShapesFactory& shapesFactory_;
    PictureSlotsContainer& pictureSlotsContainer_;
    MissingElementsContainer& missingElementsContainer_;
    RightPanelFitter& rightPanelFitter_;
    ISoundPlayer& audioService_;
    PictureLevels& pictureLevels_;
    SelectGameView& selectGameView_;
    engine::IHaptics& haptics_;
    IRandomGenerator& random_;

    int _currentLevelIndex = 0;
    DropLeniency leniency_;
    PictureSlots* _pictureSlots = nullptr;
    PictureType _type = PictureType::Forest;
    int _completedTypesCount = 0;
    std::vector<PictureType> _typesOrder;
    PictureType _initialType = PictureType::Forest;
    bool finishing_ = false;
    // One per game: the back button cancels it, ending whatever that game still had under way.
    std::unique_ptr<engine::CancellationTokenSource> game_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
