/*
 * Drives one game from the check of the scene to the finish. Initialize wires the events and
 * launches Start, which offers the first shapes once the tutorial is over. From then on a press
 * starts a drag, the drop comes back through OnDropped, and PutShape judges it. The mover is
 * blocked while a drop is being handled, and the basket's count decides when the game ends.
 */
#include "MiniGames/Forms/FormsMiniGameLifeCycle.h"

#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/FormsLearning.h"
#include "MiniGames/Forms/Groove.h"
#include "MiniGames/Forms/Shape.h"
#include "MiniGames/Forms/ShapesContainer.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesFitter.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"

namespace app {

FormsMiniGameLifeCycle::FormsMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                               ShapesMover& shapesMover, ShapesFactory& shapesFactory,
                                               Basket& basket, ShapesContainer& shapesContainer,
                                               ShapesFitter& shapesFitter, ISoundPlayer& audioService,
                                               FormsLearning& learning, IMiniGameLoopActivity& miniGameLoopActivity,
                                               IMiniGameAnalytics& analyticsService, Transition& viewTransition,
                                               engine::IHaptics& haptics)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      shapesMover_(shapesMover),
      shapesFactory_(shapesFactory),
      basket_(basket),
      shapesContainer_(shapesContainer),
      shapesFitter_(shapesFitter),
      audioService_(audioService),
      learning_(learning),
      haptics_(haptics) {}

// Returns the first fault found, worded to follow the game's name in the log: a single template
// gives "it has 1 shapes, two at least are needed".
std::optional<std::string> FormsMiniGameLifeCycle::FindDataFault() const {
    if (shapesContainer_.templates.size() < static_cast<size_t>(ShapesOffered)) {
        return "it has " + std::to_string(shapesContainer_.templates.size()) + " shapes, two at least are needed";
    }
    if (shapesFitter_.anchors.size() < static_cast<size_t>(ShapesOffered)) {
        return "it has " + std::to_string(shapesFitter_.anchors.size()) + " waiting places, two are needed";
    }
    for (const auto& t : shapesContainer_.templates) {
        if (!basket_.GrooveOf(t.type)) return "the shape " + std::string(ToString(t.type)) + " has no groove";
    }
    return std::nullopt;
}

void FormsMiniGameLifeCycle::Initialize() {
    if (auto fault = FindDataFault()) {
        engine::Log::Error("{}: {}, the game does not start", ToString(GameName()), *fault);
        return;
    }
    // Subscribed before Setup and Start, so that shapes created from there on get their press
    // handler.
    subscriptions_.push_back(shapesFactory_.OnCreate.Subscribe([this](Shape& shape) {
        subscriptions_.push_back(shape.OnClick.Subscribe([this](Shape& pressed) {
            audioService_.Play("Click", SoundSource::MiniGame, 1.0f);
            shapesMover_.Drag(pressed);
        }));
    }));
    subscriptions_.push_back(shapesMover_.OnDropped.Subscribe([this](Shape& shape) { PutShape(shape).Forget(); }));
    shapesContainer_.Setup();
    Start().Forget();
}

void FormsMiniGameLifeCycle::Dispose() {
    // The handlers capture this, so they go before the base class is disposed of.
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> FormsMiniGameLifeCycle::Start() {
    // Not awaited, so the base start runs beside the tutorial; the shapes wait for the tutorial
    // alone.
    DefaultMiniGameLifeCycle::Start().Forget();
    co_await learning_.Play(false);
    // FindDataFault has made sure of two templates and two anchors for this loop.
    for (int i = 0; i < ShapesOffered; ++i) shapesFitter_.FitShape(shapesContainer_.PopRandomItem());
}

engine::Task<> FormsMiniGameLifeCycle::Finish() {
    co_await engine::Delay(DelayBeforeFinish, Token());
    co_await DefaultMiniGameLifeCycle::Finish();
}

engine::Task<> FormsMiniGameLifeCycle::PutShape(Shape& shape) {
    shapesMover_.SetBlock(true);
    Groove* groove = basket_.GrooveOf(shape.Type());
    // A shape without a groove is kept out by FindDataFault; it could only be sent back.
    auto verdict = groove ? leniency_.Judge(groove->IsInside(shape)) : DropLeniency::Verdict::Refused;
    // A forced drop takes the same path below as a correct one.
    if (verdict == DropLeniency::Verdict::Refused) {
        haptics_.Play(engine::HapticPreset::Medium);
        basket_.PutWrong(shape);
        // The flight back is not awaited, so the mover's block lifts at once.
        shapesMover_.MoveToStart(shape).Forget();
        shapesMover_.SetBlock(false);
        co_return;
    }

    // Nothing here lifts the shape's block again; the mover's lasts until the flight is over and,
    // after the last shape, stays on through the finish.
    shape.SetBlock(true);
    co_await shapesMover_.MoveToGroove(shape, *groove);
    basket_.PutRight(shape);
    // With three shapes, the first accepted drop brings out the third one, the second finds the
    // container empty and the third ends the game.
    if (basket_.CountShapesInside() == shapesContainer_.MaxShapesCount()) {
        Finish().Forget();
        co_return;
    }
    if (!shapesContainer_.IsEmpty()) shapesFitter_.FitShape(shapesContainer_.PopRandomItem());
    shapesMover_.SetBlock(false);
}

}  // namespace app
