#pragma once
#include <optional>
#include <string>
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/ISoundPlayer.h"
#include "UI/Drag/DropLeniency.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/haptics/IHaptics.h"

namespace app {

class Basket;
class FormsLearning;
class Shape;
class ShapesContainer;
class ShapesFactory;
class ShapesFitter;
class ShapesMover;

// The shape sorter: after the tutorial (the first time only) two random shapes wait beside the picture;
// each one dragged into its own groove flies in, and a new random shape takes its place, until all are in;
// 1.5 s later the game finishes. A drop anywhere else is refused once (wobble, haptic tap, flight back; the
// other shape stays free); the next drop, of either shape, is accepted wherever it lands. Scene data that
// cannot be played (fewer than two shapes or waiting places, a shape without a groove) is logged and the
// game does not start.
class FormsMiniGameLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, ShapesMover, ShapesFactory, Basket,
                                ShapesContainer, ShapesFitter, ISoundPlayer, FormsLearning, IMiniGameLoopActivity,
                                IMiniGameAnalytics, Transition, engine::IHaptics>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;
    static constexpr double DelayBeforeFinish = 1.5;
    static constexpr int ShapesOffered = 2;

    FormsMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, ShapesMover& shapesMover,
                           ShapesFactory& shapesFactory, Basket& basket, ShapesContainer& shapesContainer,
                           ShapesFitter& shapesFitter, ISoundPlayer& audioService, FormsLearning& learning,
                           IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService,
                           Transition& viewTransition, engine::IHaptics& haptics);

    MiniGameNames GameName() const override { return MiniGameNames::Forms; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> Finish() override;

    engine::Task<> PutShape(Shape& shape);

    // Why the scene cannot be played; none when it can.
    std::optional<std::string> FindDataFault() const;
    bool NextDropIsForced() const { return leniency_.NextIsForced(); }

private:
    ShapesMover& shapesMover_;
    ShapesFactory& shapesFactory_;
    Basket& basket_;
    ShapesContainer& shapesContainer_;
    ShapesFitter& shapesFitter_;
    ISoundPlayer& audioService_;
    FormsLearning& learning_;
    engine::IHaptics& haptics_;
    DropLeniency leniency_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
