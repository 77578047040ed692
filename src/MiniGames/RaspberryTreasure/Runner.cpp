/*
 * Turns taps and trigger contacts into changes between the runner's states. Contacts go to the
 * current state, whose events come back to the handlers here: a crash, a gift or a rocket. Each
 * handler is a task that plays its states in turn and ends on the move state, while isCrash_ and
 * isBoost_ tell an interrupted jump to leave that return to the other handler. Setup must come
 * before the boost can affect the world, as it supplies the mover and the background.
 */
#include "MiniGames/RaspberryTreasure/Runner.h"

#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureTags.h"
#include "MiniGames/RaspberryTreasure/RocketBooster.h"
#include "MiniGames/RaspberryTreasure/RunnerBoostState.h"
#include "MiniGames/RaspberryTreasure/RunnerCrashState.h"
#include "MiniGames/RaspberryTreasure/RunnerInvulnerableState.h"
#include "MiniGames/RaspberryTreasure/RunnerJumpState.h"
#include "MiniGames/RaspberryTreasure/RunnerMoveState.h"
#include "Services/Audio/BackgroundMusic.h"
#include "engine/anim/Animator.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/TransformTweens.h"

namespace app {

Runner::Runner() {
    // The strings have to match the event names in the clips letter for letter, including "Apper"
    // and the lower-case "landing".
    BindAnimationEvent("Crush", [this] { Crush(); });
    BindAnimationEvent("Apper", [this] { Apper(); });
    BindAnimationEvent("Jump", [this] { Jump(); });
    BindAnimationEvent("landing", [this] { landing(); });
    BindAnimationEvent("move_booster", [this] { move_booster(); });
}

void Runner::Awake() {
    auto crash = [this](bool isFront) { CrashHandler(isFront).Forget(); };
    auto gift = [this](RaspberryTreasureGift& g) { CollectGift(g); };
    if (moveState) {
        subscriptions_.push_back(moveState->OnFacedWithObstacle.Subscribe(crash));
        subscriptions_.push_back(moveState->OnGiftCollected.Subscribe(gift));
    }
    // Only the jump state's rocket event is subscribed, so a boost starts from a jump. The boost
    // state below reports gifts but has no crash subscription.
    if (jumpState) {
        subscriptions_.push_back(jumpState->OnJumpedOnObstacle.Subscribe(crash));
        subscriptions_.push_back(jumpState->OnGiftCollected.Subscribe(gift));
        subscriptions_.push_back(jumpState->OnRocketCollected.Subscribe([this](RocketBooster& r) { CollectRocket(r); }));
    }
    if (boostState) subscriptions_.push_back(boostState->OnGiftCollected.Subscribe(gift));
}

// Each reason has its own bit, so clearing one leaves the others standing: when SlideIn ends
// during the tutorial, the Tutorial bit still holds the runner.
void Runner::SetBlocked(RunnerBlockReason reason, bool blocked) {
    if (blocked) {
        blockReasons_ |= Bit(reason);
    } else {
        blockReasons_ &= ~Bit(reason);
    }
}

void Runner::Setup(ObstaclesMover& obstaclesMover, ParallaxBackground& background, MiniGameNames gameName) {
    obstaclesMover_ = &obstaclesMover;
    background_ = &background;
    gameName_ = gameName;
    if (rideSound) {
        rideSound->clip = gameName == MiniGameNames::RaspberryTreasure ? AudioName::RaspberryTreasureSchooter
                                                                      : AudioName::RaspberryTreasureSchooter2;
        rideSound->source = SoundSource::MiniGame;
        rideSound->withFadeIn = true;
        rideSound->Play().Forget();
    }
    // Called directly, so the arrival sound and haptic start with the slide and need no clip
    // event.
    Apper();
    auto slideIn = engine::LocalMoveXTo(GetTransform(), targetPosX_, 1.0f);
    slideIn.SetEase(engine::Ease::Linear);
    engine::Ref<Runner> self(this);
    // The obstacles start and the SlideIn block is lifted only after the 1 s slide, and not at all
    // if the runner has been destroyed meanwhile.
    slideIn.OnComplete([self] {
        if (!self) return;
        self->obstaclesMover_->Move().Forget();
        self->SetBlocked(RunnerBlockReason::SlideIn, false);
        if (self->closeMiniGameButton) self->closeMiniGameButton->SetActive(true);
    });
    if (moveState) PlayState(*moveState).Forget();
}

// This is not a coroutine, so currentState_ changes at the call itself, before the caller awaits
// the state's task. Asking for the state already current returns a finished task and does not
// restart it.
engine::Task<> Runner::PlayState(IRunnerState& state) {
    if (currentState_ == &state) return engine::CompletedTask();
    currentState_ = &state;
    return state.Play();
}

// Decides whether a press is meant for the game. A press over nothing on the canvas counts, and so
// does one that hits an object tagged UI there, wherever it comes in the hit list. A press that
// hits only other canvas objects, such as a button, does not. Without a canvas, every press
// counts.
bool Runner::TapCountsAsPlay() const {
    auto& input = engine::Input::Current();
    if (!input.PointerDown()) return false;
    if (!canvas) return true;
    auto hits = engine::EventSystem::Current().RaycastUI(input.PointerPosition());
    bool hitCanvas = false;
    for (const auto& hit : hits) {
        auto* object = hit.object.Get();
        if (!object || !object->GetTransform().IsChildOf(canvas->GetTransform())) continue;
        if (object->Tag() == RaspberryTreasureTags::UI) return true;
        hitCanvas = true;
    }
    return !hitCanvas;
}

void Runner::Update() {
    if (Blocked()) return;
    if (TapCountsAsPlay()) JumpHandler().Forget();
}

engine::Task<> Runner::JumpHandler() {
    // A jump starts only from the move state, so taps during a jump, crash or boost do nothing.
    if (!moveState || !jumpState || currentState_ != moveState) co_return;
    co_await PlayState(*jumpState);
    // If a crash or boost began during the jump, its handler chooses the next state; going back to
    // move here would cut it short.
    if (!isCrash_ && !isBoost_) co_await PlayState(*moveState);
}

engine::Task<> Runner::CrashHandler(bool isFront) {
    // Set before the state changes, because JumpHandler reads it as soon as the jump's task ends.
    isCrash_ = true;
    isFrontCrash_ = isFront;
    OnStand.Raise();
    co_await PlayState(*crashState);
    co_await PlayState(*invulnerableState);
    OnMove.Raise();
    PlayMoveStart();
    // The invulnerable state is still current during this wait, so contacts go to it and a tap
    // cannot start a jump.
    co_await engine::Delay(moveStartTime_, DestroyToken());
    isCrash_ = false;
    co_await PlayState(*moveState);
}

engine::Task<> Runner::BoostHandler(RocketBooster& rocket) {
    // Several contacts with one rocket start only one boost, since the first marks it as
    // collected.
    if (rocket.Collected()) co_return;
    isBoost_ = true;
    rocket.SetCollected(true);
    rocket.PlayCollect();
    co_await PlayState(*boostState);
    isBoost_ = false;
    co_await PlayState(*moveState);
}

void Runner::ActiveBoost(bool active) {
    // Both pointers are null until Setup has run.
    if (obstaclesMover_) obstaclesMover_->BoostSpeed(active);
    if (background_) background_->BoostSpeed(active);
    if (active) {
        PlayBooster();
        if (backgroundMusic) backgroundMusic->Pause();
    } else if (backgroundMusic) {
        backgroundMusic->Resume();
    }
}

void Runner::OnTriggerEnter2D(engine::Collider2D& other) {
    // A blocked runner passes on no contacts, gifts included.
    if (Blocked() || !currentState_) return;
    if (other.CompareTag(RaspberryTreasureTags::Obstacles)) {
        auto* obstacle = other.GetGameObject().GetComponent<Obstacle>();
        // An obstacle that is already activated is skipped, as is a tagged collider without an
        // Obstacle component; other tags go straight to the state.
        if (!obstacle || obstacle->Activated()) return;
    }
    currentState_->OnCollision(other);
}

void Runner::PlayAnimation(const std::string& name) {
    // Without a controller there is nothing to trigger, so the call is dropped.
    if (animator && animator->HasController()) animator->SetTrigger(name);
}

void Runner::Feedback(engine::HapticPreset preset, const char* sound, float volume) {
    if (haptics_) haptics_->Play(preset);
    // A null sound leaves just the haptic.
    if (audioService_ && sound) audioService_->Play(sound, SoundSource::MiniGame, volume);
}

void Runner::Crush() { Feedback(engine::HapticPreset::Warning, "RaspberryTreasureCrush", 1.0f); }
void Runner::Apper() { Feedback(engine::HapticPreset::Success, "RaspberryTreasureAppear", 1.0f); }
void Runner::landing() { Feedback(engine::HapticPreset::Soft, "RaspberryTreasureLanding", 1.0f); }
void Runner::move_booster() { Feedback(engine::HapticPreset::Success, "RaspberryTreasureBoosterMove", 1.0f); }

void Runner::Jump() {
    // Each of the two games has its own jump sound; for any other name the pointer is null and
    // Feedback plays the haptic alone.
    const char* sound = gameName_ == MiniGameNames::RaspberryTreasure    ? "RaspberryTreasureJumpSq"
                        : gameName_ == MiniGameNames::RaspberryTreasure2 ? "RaspberryTreasureJumpBiber"
                                                                          : nullptr;
    Feedback(engine::HapticPreset::Soft, sound, 0.8f);
}

}  // namespace app
