/*
 * Runs the number-finding game from the choice of a digit to the finish. BeginGame fixes the order
 * of three digits, StartDigit lays out one picture and its panel, and each tap goes through
 * PutNumber, which counts finds and hands over to LoadNextLevelOrFinish after the fifth. Each game
 * has its own cancellation source, and coroutines keep a copy of its token to learn after a wait
 * whether their game is still on. The _isMoving flag lets one tap through at a time, and
 * finishing_ shuts out taps and new games once the end has begun.
 */
#include "MiniGames/FindNumbers/FindNumbersMiniGameLifeCycle.h"

#include <fmt/format.h>

#include <exception>

#include "MiniGames/FindNumbers/NumberShape.h"
#include "MiniGames/FindNumbers/NumberShapesContainer.h"
#include "MiniGames/FindNumbers/NumbersFactory.h"
#include "MiniGames/FindNumbers/NumbersMover.h"
#include "MiniGames/FindNumbers/PickedNumber.h"
#include "MiniGames/FindNumbers/PickedNumbersContainer.h"
#include "MiniGames/FindNumbers/PickedNumbersLevel.h"
#include "MiniGames/FindNumbers/SelectNumbers.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {
namespace {

// The two enums are matched by name, so a digit and its spoken clip must be spelled alike; a digit
// without a match says Zero.
AudioName SpokenName(LevelNumbersType digit) {
    return ParseEnum<AudioName>(ToString(digit)).value_or(AudioName::Zero);
}

}  // namespace

FindNumbersMiniGameLifeCycle::FindNumbersMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, NumbersFactory& numbersFactory,
    NumberShapesContainer& shapesContainer, RightPanelFitter& rightPanelFitter, AudioService& audioService,
    IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService, Transition& transition,
    NumberLevels& numberLevels, SelectNumbers& selectNumbers, PickedNumbersContainer& pickedNumbersContainer,
    NumbersMover& numbersMover, engine::IHaptics& haptics, IRandomGenerator& random)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, transition),
      numbersFactory_(numbersFactory),
      shapesContainer_(shapesContainer),
      rightPanelFitter_(rightPanelFitter),
      audioService_(audioService),
      numberLevels_(numberLevels),
      selectNumbers_(selectNumbers),
      pickedNumbersContainer_(pickedNumbersContainer),
      numbersMover_(numbersMover),
      haptics_(haptics),
      random_(random) {}

bool FindNumbersMiniGameLifeCycle::IsLoopStarted() const { return LoopActivity().IsLoopMode(); }

// Returns at the first problem found. The panel and the template are checked once, then each digit
// in turn, with the picture checked before its numbers are counted.
std::string FindNumbersMiniGameLifeCycle::DataProblem() const {
    if (static_cast<int>(rightPanelFitter_.anchors.size()) < CountToComplete)
        return fmt::format("the panel has {} places", rightPanelFitter_.anchors.size());
    if (!numberLevels_.numberShape) return "there is no outline template";
    for (LevelNumbersType digit : AllValues<LevelNumbersType>()) {
        auto picture = pickedNumbersContainer_.pickedLevels.find(digit);
        if (picture == pickedNumbersContainer_.pickedLevels.end() || !picture->second)
            return fmt::format("{} has no picture", ToString(digit));
        int copies = 0;
        // The comparison adds 1 for each match, so a picture holding five of its own digit and six
        // others gives 5 and passes.
        for (auto* number : picture->second->PickedNumbers()) copies += number->Type() == digit;
        if (copies < CountToComplete) return fmt::format("{}'s picture has {} copies of it", ToString(digit), copies);
        if (!numberLevels_.Has(digit)) return fmt::format("{} has no panel looks", ToString(digit));
        if (!pickedNumbersContainer_.backgrounds.count(digit)) return fmt::format("{} has no background", ToString(digit));
    }
    return {};
}

void FindNumbersMiniGameLifeCycle::Initialize() {
    subscriptions_.push_back(selectNumbers_.GameSelected.Subscribe([this](LevelNumbersType t) { OnGameSelected(t); }));
    subscriptions_.push_back(selectNumbers_.BackClicked.Subscribe([this] { OnBackClicked(); }));
    _completedNumbersCount = 0;
    _completedDifficultiesCount = 0;
    ShowPanel(false);
    // Checked before any game can begin, because StartDigit uses the pictures, looks and outline
    // template without checking them again.
    if (std::string problem = DataProblem(); !problem.empty()) {
        engine::Log::Error("FindNumbers cannot start: {}", problem);
        Close().Forget();
        return;
    }
    if (IsLoopStarted()) {
        // Loop mode skips the choice screen: a random digit is started at once and there is
        // nothing to go back to.
        selectNumbers_.Hide();
        selectNumbers_.ActiveBackButton(false);
        PlayLoopLevels();
    }
}

void FindNumbersMiniGameLifeCycle::Dispose() {
    // Cancelling first ends a flight or pause still under way before the subscriptions go.
    if (game_) game_->Cancel();
    numberSubscriptions_.clear();
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

std::vector<LevelNumbersType> FindNumbersMiniGameLifeCycle::GetThreeSequentialLevels(LevelNumbersType startLevel) {
    const int count = static_cast<int>(EnumCount<LevelNumbersType>());
    std::vector<LevelNumbersType> order;
    // The remainder wraps past the last digit: with ten digits, starting at 8 gives 8, 9, 0.
    for (int i = 0; i < 3; ++i) order.push_back(static_cast<LevelNumbersType>((static_cast<int>(startLevel) + i) % count));
    return order;
}

void FindNumbersMiniGameLifeCycle::OnGameSelected(LevelNumbersType levelNumbersType) { BeginGame(levelNumbersType); }

void FindNumbersMiniGameLifeCycle::PlayLoopLevels() {
    // The upper bound has to be exclusive, as the count itself is not a digit.
    BeginGame(static_cast<LevelNumbersType>(random_.Range(0, static_cast<int>(EnumCount<LevelNumbersType>()))));
}

void FindNumbersMiniGameLifeCycle::BeginGame(LevelNumbersType startLevel) {
    if (finishing_) return;
    // The old game is cancelled before its source is replaced, so a tap still waiting in it sees
    // its own token cancelled and not the new one.
    if (game_) game_->Cancel();
    game_ = std::make_unique<engine::CancellationTokenSource>();
    _levelsOrder = GetThreeSequentialLevels(startLevel);
    _currentOrderIndex = 0;
    _type = _levelsOrder.front();
    _isMoving = false;
    Start().Forget();
}

engine::Task<> FindNumbersMiniGameLifeCycle::Start() {
    // The opening is not awaited, so the first digit is laid out without waiting for it to end.
    DefaultMiniGameLifeCycle::Start().Forget();
    StartDigit();
    co_return;
}

void FindNumbersMiniGameLifeCycle::StartDigit() {
    ShowPanel(true);
    pickedNumbersContainer_.SetBackground(_type);
    PickedNumbersLevel& picture = pickedNumbersContainer_.GetPickedLevel(_type);
    // Dropped before subscribing again; otherwise a number subscribed twice would run PutNumber
    // twice for one tap.
    numberSubscriptions_.clear();
    for (auto* number : picture.PickedNumbers()) {
        numberSubscriptions_.push_back(number->OnClick.Subscribe([this](PickedNumber& n) { PutNumber(n).Forget(); }));
        number->ToStartPosition();
    }
    // The first stage shows the digit's own copies alone; the second stage turns the others on.
    picture.EnableAdditionalNumbers(_type, false);
    const NumberLevel& level = numberLevels_.GetLevels(_type);
    // One outline is made per anchor in the same order, because PutNumber uses a single index for
    // both the flight's target and the outline to fill.
    for (int i = 0; i < static_cast<int>(rightPanelFitter_.anchors.size()); ++i) {
        NumberShape& shape = shapesContainer_.Setup(numbersFactory_, numberLevels_.numberShape, level);
        rightPanelFitter_.PlaceItem(shape.GetTransform(), i);
    }
}

engine::Task<> FindNumbersMiniGameLifeCycle::PutNumber(PickedNumber& pickedNumber) {
    if (_isMoving || finishing_ || !game_) co_return;
    _isMoving = true;
    // Copied before the first wait, since OnBackClicked may reset game_ while this coroutine is
    // suspended.
    const engine::CancellationToken game = game_->Token();
    // Spoken before the digit is judged, so a wrong one says its name too.
    audioService_.PlayLocalized(SpokenName(pickedNumber.Type()), SoundSource::MiniGame).Forget();
    if (pickedNumber.Type() != _type) {
        pickedNumber.PlayWrong();
        // A wrong tap leaves the counts alone and frees the lock at once, as nothing is awaited.
        _isMoving = false;
        haptics_.Play(engine::HapticPreset::Soft);
        co_return;
    }
    // Without an anchor the flight is skipped, but the find still counts.
    if (engine::Transform* anchor = rightPanelFitter_.TryGetAnchor(_completedNumbersCount)) {
        try {
            engine::Task<> flight = numbersMover_.MoveItem(pickedNumber, anchor->Position(), game);
            co_await flight;
        } catch (const engine::OperationCanceled&) {
            // The game this tap belonged to is over; the back button has already reset the state.
            throw;
        } catch (const std::exception& e) {
            // A failed flight is only logged and the find still counts, so a broken animation
            // cannot leave the digit stuck at four of five.
            engine::Log::Error("FindNumbers flight failed: {}", e.what());
        }
    }
    // The flight can also end without throwing after its game was cancelled; filling an outline
    // then would spoil the state of the next game.
    if (game.IsCancellationRequested()) co_return;
    // The count is still the old one here, so the first find fills outline 0.
    shapesContainer_.SetFull(_completedNumbersCount);
    audioService_.Play(AudioName::SmallWin, SoundSource::MiniGame, false, 0.75f).Forget();
    _isMoving = false;
    // The first four finds stop here; the fifth makes the count 5 and goes on to the next stage or
    // digit.
    if (++_completedNumbersCount < CountToComplete) co_return;
    ++_completedDifficultiesCount;
    co_await LoadNextLevelOrFinish(game);
}

engine::Task<> FindNumbersMiniGameLifeCycle::LoadNextLevelOrFinish(engine::CancellationToken game) {
    const bool loop = IsLoopStarted();
    // The button is off while the stage or digit changes. In loop mode it was hidden from the
    // start and must stay so.
    if (!loop) selectNumbers_.ActiveBackButton(false);
    // With two stages per digit, the first five finds give 1 and repeat the same picture, and the
    // next five give 2 and move on.
    if (_completedDifficultiesCount < StagesPerDigit) {
        _completedNumbersCount = 0;
        PickedNumbersLevel& picture = pickedNumbersContainer_.GetPickedLevel(_type);
        for (auto* number : picture.PickedNumbers()) number->ToStartPosition();
        picture.EnableAdditionalNumbers(_type, true);
        shapesContainer_.SetEmpty();
        if (!loop) selectNumbers_.ActiveBackButton(true);
        co_return;
    }
    _completedNumbersCount = 0;
    _completedDifficultiesCount = 0;
    ++_currentOrderIndex;
    // With three digits in the order, the index reaches 3 after the last one and the game ends.
    if (_currentOrderIndex >= static_cast<int>(_levelsOrder.size())) {
        co_await Finish();
        co_return;
    }
    // Has to run before _type changes, as it tidies the picture of the digit just done. It also
    // drops the number subscriptions, so no tap arrives during the pause.
    Clear();
    // The pause ends early when either the life cycle or this one game is cancelled.
    auto pause = engine::CancellationTokenSource::CreateLinked({Token(), game});
    engine::Task<> wait = engine::Delay(PauseBetweenDigits, pause.Token());
    co_await wait;
    _type = _levelsOrder[static_cast<size_t>(_currentOrderIndex)];
    if (!loop) selectNumbers_.ActiveBackButton(true);
    StartDigit();
}

engine::Task<> FindNumbersMiniGameLifeCycle::Finish() {
    if (finishing_) co_return;
    // Set before the first wait, so a second call returns at once and BeginGame and PutNumber do
    // nothing from here on.
    finishing_ = true;
    numberSubscriptions_.clear();
    pickedNumbersContainer_.GetPickedLevel(_type).GetGameObject().SetActive(false);
    engine::Task<> wait = engine::Delay(PauseBeforeFinish, Token());
    co_await wait;
    co_await DefaultMiniGameLifeCycle::Finish();
}

void FindNumbersMiniGameLifeCycle::OnBackClicked() {
    if (game_) game_->Cancel();
    game_.reset();
    // A cancelled flight leaves PutNumber by exception without freeing the lock, so it is freed
    // here; otherwise the next game would ignore every tap.
    _isMoving = false;
    Clear();
}

// Returns the board to its empty state and hides the panel. The digit order and its index are left
// alone, because LoadNextLevelOrFinish reads them after calling this.
void FindNumbersMiniGameLifeCycle::Clear() {
    try {
        PickedNumbersLevel& picture = pickedNumbersContainer_.GetPickedLevel(_type);
        picture.EnableAdditionalNumbers(_type, false);
    } catch (const std::exception& e) {
        engine::Log::Warning("FindNumbers clear: {}", e.what());
    }
    numberSubscriptions_.clear();
    rightPanelFitter_.Clear();
    shapesContainer_.Clear();
    pickedNumbersContainer_.Clear();
    _completedNumbersCount = 0;
    _completedDifficultiesCount = 0;
    ShowPanel(false);
}

void FindNumbersMiniGameLifeCycle::ShowPanel(bool show) { rightPanelFitter_.GetGameObject().SetActive(show); }

}  // namespace app
