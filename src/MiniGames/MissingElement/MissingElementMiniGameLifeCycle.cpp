/*
 * Runs a game of three pictures, in each of which the player drags missing shapes from a side
 * panel to their slots. A choice in the selection view, or loop mode, leads to BeginGame, which
 * fixes the order and shows the first picture; each drop then goes through PutShape, and the last
 * one through LoadNextLevelOrFinish. Every game has its own cancellation source, and work that
 * waits keeps that game's token to notice that it has been replaced or cleared. The mover's block
 * keeps the player from dragging while a drop or a change of picture is being handled.
 */
#include "MiniGames/MissingElement/MissingElementMiniGameLifeCycle.h"

#include <algorithm>
#include <utility>

#include "MiniGames/Forms/Shape.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "MiniGames/MissingElement/MissingElementsContainer.h"
#include "MiniGames/MissingElement/PictureSlots.h"
#include "MiniGames/MissingElement/PictureSlotsContainer.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "MiniGames/MissingElement/SelectGameView.h"
#include "MiniGames/MissingElement/ShapeSlot.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app {

MissingElementMiniGameLifeCycle::MissingElementMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, ShapesMover& shapesMover,
    ShapesFactory& shapesFactory, PictureSlotsContainer& pictureSlotsContainer,
    MissingElementsContainer& missingElementsContainer, RightPanelFitter& rightPanelFitter, ISoundPlayer& audioService,
    IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService, Transition& transition,
    PictureLevels& pictureLevels, SelectGameView& selectGameView, engine::IHaptics& haptics, IRandomGenerator& random)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, transition),
      shapesMover_(shapesMover),
      shapesFactory_(shapesFactory),
      pictureSlotsContainer_(pictureSlotsContainer),
      missingElementsContainer_(missingElementsContainer),
      rightPanelFitter_(rightPanelFitter),
      audioService_(audioService),
      pictureLevels_(pictureLevels),
      selectGameView_(selectGameView),
      haptics_(haptics),
      random_(random) {}

bool MissingElementMiniGameLifeCycle::IsLoopStarted() const { return LoopActivity().IsLoopMode(); }

void MissingElementMiniGameLifeCycle::Initialize() {
    // Must be in place before the first ShowPicture, because shapes get their click handler only
    // through this event. The handlers are kept until Dispose.
    subscriptions_.push_back(shapesFactory_.OnCreate.Subscribe([this](Shape& shape) {
        subscriptions_.push_back(shape.OnClick.Subscribe([this](Shape& pressed) {
            audioService_.Play("Click", SoundSource::MiniGame, 1.0f);
            shapesMover_.Drag(pressed);
        }));
    }));
    subscriptions_.push_back(shapesMover_.OnDropped.Subscribe([this](Shape& shape) { PutShape(shape).Forget(); }));
    subscriptions_.push_back(selectGameView_.GameSelected.Subscribe(
        [this](PictureType t, LevelDifficultyType d) { OnGameSelected(t, d); }));
    subscriptions_.push_back(selectGameView_.BackClicked.Subscribe([this] { Clear(); }));
    // Problem returns an empty text when the levels can be played; it is given the number of panel
    // places to check the data against. The check comes before the loop start, so unusable levels
    // close the game before any picture is shown.
    if (std::string problem = pictureLevels_.Problem(static_cast<int>(rightPanelFitter_.anchors.size()));
        !problem.empty()) {
        engine::Log::Error("MissingElement cannot start: {}", problem);
        Close().Forget();
        return;
    }
    // Loop mode has no selection: the view and its back button go away and a game starts at once.
    if (IsLoopStarted()) {
        selectGameView_.Hide();
        selectGameView_.ActiveBackButton(false);
        PlayFirstLevel();
    }
}

void MissingElementMiniGameLifeCycle::Dispose() {
    // Cancelled before the subscriptions go, so waiting drops learn that their game is over.
    if (game_) game_->Cancel();
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

std::vector<PictureType> MissingElementMiniGameLifeCycle::RandomOrder(std::vector<PictureType> types) {
    // Each type gets a fresh random key; the order of the keys is the order of play.
    std::vector<std::pair<float, PictureType>> keyed;
    for (PictureType t : types) keyed.emplace_back(random_.Value(), t);
    // Keys 0.7, 0.2 and 0.5 for A, B and C give the order B, C, A. Equal keys keep the order in
    // which the types came in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PictureType> order;
    for (const auto& [key, t] : keyed) order.push_back(t);
    return order;
}

// Puts the chosen picture first and fills up to three with random others. The difficulty's numeric
// value is used as the index into each picture's levels, so the enum and the level data must keep
// the same order.
void MissingElementMiniGameLifeCycle::OnGameSelected(PictureType pictureType, LevelDifficultyType levelDifficultyType) {
    _initialType = pictureType;
    std::vector<PictureType> others;
    for (PictureType t : AllValues<PictureType>()) {
        if (t != pictureType) others.push_back(t);
    }
    std::vector<PictureType> order{pictureType};
    for (PictureType t : RandomOrder(others)) {
        // The chosen picture already counts as one, so two others are taken; with fewer others the
        // game is simply shorter.
        if (order.size() == 3) break;
        order.push_back(t);
    }
    BeginGame(static_cast<int>(levelDifficultyType), std::move(order));
}

void MissingElementMiniGameLifeCycle::PlayFirstLevel() {
    std::vector<PictureType> order = RandomOrder(AllValues<PictureType>());
    // Three pictures as in a chosen game, but all of them drawn at random.
    order.resize(3);
    BeginGame(static_cast<int>(LevelDifficultyType::Easy), std::move(order));
}

// The only way into a new game: it cancels the one before and resets the progress, so order must
// hold at least one type for front() to be valid.
void MissingElementMiniGameLifeCycle::BeginGame(int levelIndex, std::vector<PictureType> order) {
    // Once the ending has begun, a late choice must not start another game under it.
    if (finishing_) return;
    if (game_) game_->Cancel();
    game_ = std::make_unique<engine::CancellationTokenSource>();
    _currentLevelIndex = levelIndex;
    _typesOrder = std::move(order);
    _completedTypesCount = 0;
    _type = _typesOrder.front();
    leniency_.Reset();
    Start().Forget();
}

engine::Task<> MissingElementMiniGameLifeCycle::Start() {
    // Not awaited, so the picture is shown without waiting for the base start to complete.
    DefaultMiniGameLifeCycle::Start().Forget();
    ShowPicture();
    co_return;
}

// Relies on _type and _currentLevelIndex being set. The shapes are set up before the panel is
// filled, because the panel takes its shapes from that container.
void MissingElementMiniGameLifeCycle::ShowPicture() {
    _pictureSlots = &pictureSlotsContainer_.GetPictureSlots(_type);
    pictureSlotsContainer_.SetBackground(_type);
    // at() throws if the picture has no level for this difficulty.
    const PictureLevel& level = pictureLevels_.GetLevels(_type).at(static_cast<size_t>(_currentLevelIndex));
    missingElementsContainer_.Setup(shapesFactory_, level);
    _pictureSlots->Setup(_currentLevelIndex);
    // With VisibleCount 3 and five shapes, three go on the panel and two wait; each correct drop
    // brings in one more. HasNext covers a level with fewer shapes than visible places.
    for (int i = 0; i < level.VisibleCount && missingElementsContainer_.HasNext(); ++i) {
        rightPanelFitter_.PlaceShape(missingElementsContainer_.PopNext().GetTransform());
    }
}

// Judges one drop. A refused shape goes back to its start, an accepted one flies to its slot and
// is counted; the mover stays blocked meanwhile and each path that lets play go on must unblock
// it.
engine::Task<> MissingElementMiniGameLifeCycle::PutShape(Shape& shape) {
    if (!game_ || !_pictureSlots || finishing_) co_return;
    // Copied, because game_ may be replaced or reset while this coroutine waits, and the checks
    // below must ask about the game the drop belonged to.
    const engine::CancellationToken game = game_->Token();
    auto waits = engine::CancellationTokenSource::CreateLinked({game, SceneToken()});
    // The shape can be destroyed during the waits; this reference then turns empty, whereas the
    // plain one would dangle.
    engine::Ref<Shape> dropped(shape);
    shapesMover_.SetBlock(true);
    ShapeSlot* slot = _pictureSlots->GetCorrectSlot(shape, _currentLevelIndex);
    auto verdict = leniency_.Judge(slot && slot->IsInside(shape));
    // A forced acceptance still needs a slot to fly to. With none it becomes a refusal, and
    // KeepForced is called so that the leniency knows it was not used.
    if (verdict == DropLeniency::Verdict::Forced && !slot) {
        leniency_.KeepForced();
        verdict = DropLeniency::Verdict::Refused;
    }
    if (verdict == DropLeniency::Verdict::Refused) {
        shape.PlayWrongAnimation();
        haptics_.Play(engine::HapticPreset::Medium);
        audioService_.Play("wrong_answer", SoundSource::MiniGame, 1.0f);
        engine::Task<> pause = engine::Delay(DelayAfterRefusal, waits.Token());
        co_await pause;
        if (Shape* s = dropped.Get()) {
            engine::Task<> back = shapesMover_.MoveToStart(*s);
            co_await back;
        }
        // A cancelled game no longer owns the block; whoever cancelled it decides about dragging.
        if (game.IsCancellationRequested()) co_return;
        shapesMover_.SetBlock(false);
        co_return;
    }

    // Locks the shape itself, apart from the mover's block, which is lifted again for the next
    // drag.
    shape.SetBlock(true);
    haptics_.Play(engine::HapticPreset::Success);
    engine::Task<> flight = shapesMover_.MoveToPosition(shape, slot->anchor->GetTransform().Position());
    co_await flight;
    if (game.IsCancellationRequested() || !dropped) co_return;
    _pictureSlots->PutRight(shape, _currentLevelIndex);
    audioService_.Play("SmallWin", SoundSource::MiniGame, 0.75f);
    // Refills the panel before the count is checked, so it stays stocked until the container runs
    // out.
    if (missingElementsContainer_.HasNext()) rightPanelFitter_.PlaceShape(missingElementsContainer_.PopNext().GetTransform());
    const PictureLevel& level = pictureLevels_.GetLevels(_type).at(static_cast<size_t>(_currentLevelIndex));
    // With MissingCount 4, a FilledCount of 3 gives dragging back; at 4 the block stays on through
    // the change of picture.
    if (_pictureSlots->FilledCount < level.MissingCount) {
        shapesMover_.SetBlock(false);
        co_return;
    }
    co_await LoadNextLevelOrFinish(game);
}

engine::Task<> MissingElementMiniGameLifeCycle::LoadNextLevelOrFinish(engine::CancellationToken game) {
    shapesMover_.SetBlock(true);
    leniency_.Reset();
    const bool loop = IsLoopStarted();
    // BackClicked runs Clear, which sets _pictureSlots to null, and that pointer is needed after
    // the first delay. In loop mode the button is off already.
    if (!loop) selectGameView_.ActiveBackButton(false);
    // Either the end of the life cycle or the end of this game cuts the delays short.
    auto waits = engine::CancellationTokenSource::CreateLinked({Token(), game});
    engine::Task<> first = engine::Delay(DelayBeforeClear, waits.Token());
    co_await first;
    _pictureSlots->Clear(_currentLevelIndex);
    engine::Task<> second = engine::Delay(DelayBeforeNextPicture, waits.Token());
    co_await second;
    ++_completedTypesCount;
    // With three types, counts 1 and 2 load the second and third picture, and count 3 goes on to
    // Finish.
    if (_completedTypesCount < static_cast<int>(_typesOrder.size())) {
        _type = _typesOrder[static_cast<size_t>(_completedTypesCount)];
        ShowPicture();
        shapesMover_.SetBlock(false);
        if (!loop) selectGameView_.ActiveBackButton(true);
        co_return;
    }
    co_await Finish();
}

engine::Task<> MissingElementMiniGameLifeCycle::Finish() {
    if (finishing_) co_return;
    // Set before the wait, so during it BeginGame and PutShape turn away new games and drops, and
    // a second call returns at once.
    finishing_ = true;
    engine::Task<> wait = engine::Delay(DelayBeforeFinish, Token());
    co_await wait;
    co_await DefaultMiniGameLifeCycle::Finish();
}

// Returns the scene to its state between games when the player goes back to the selection. The
// game is cancelled first, so waiting drops see the end before their shapes and slots are cleared.
void MissingElementMiniGameLifeCycle::Clear() {
    if (game_) game_->Cancel();
    game_.reset();
    leniency_.Reset();
    shapesMover_.SetBlock(true);
    // Null when no picture has been shown since the last Clear. The slots are cleared for the
    // level just played, so this comes before the pointer is dropped.
    if (_pictureSlots) _pictureSlots->Clear(_currentLevelIndex);
    rightPanelFitter_.Clear();
    missingElementsContainer_.Clear();
    pictureSlotsContainer_.Clear();
    _pictureSlots = nullptr;
    _completedTypesCount = 0;
    // The mover is shared by all games, so a block left by an interrupted drop must not carry over
    // to the next one.
    shapesMover_.SetBlock(false);
}

}  // namespace app
