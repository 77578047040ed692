/*
 * Moves the bee with tweens whose durations come from distance and speed, except for glade
 * flights, which take a given time. PollinateFlower chains turn, flight, pause and opening, and
 * one busy flag keeps a second run out. Glade flights can be interrupted, so their tween and
 * cancellation source are kept as members, and both kinds of MoveTo stop the current one before
 * starting their own.
 */
#include "MiniGames/PollinationOfFlowers/Bee.h"

#include <cmath>

#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace app {
namespace {

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void Bee::PlayMoveSound() {
    if (audioService_) audioService_->Play(AudioName::BeeMove, SoundSource::MiniGame, false, 0.4f).Forget();
}

engine::Task<> Bee::FlipTo(engine::Vector3 target) {
    auto& t = GetTransform();
    // A target straight above or below counts as left, since only a greater x turns the bee right.
    bool faceRight = target.x > t.Position().x;
    float sx = t.LocalScale().x;
    if (faceRight ? sx > 0.0f : sx < 0.0f) co_return;
    // A turn asked for while one runs takes over from where it stands.
    flip_.Kill();
    // Only the sign of the x scale changes; keeping its absolute value preserves the bee's size.
    flip_ = engine::ScaleXTo(t, faceRight ? std::abs(sx) : -std::abs(sx), flipDuration);
    flip_.SetLink(GetGameObject());
    // Awaits a local copy, because a later turn may replace flip_ during the wait.
    auto turn = flip_;
    co_await turn.Await(DestroyToken());
}

void Bee::StopGladeFlight() {
    // Cancelling ends the wait in the older MoveTo, and killing the tween stops the movement
    // itself; both are needed.
    if (moveToGladeCancellation_) moveToGladeCancellation_->Cancel();
    gladeFlight_.Kill();
}

engine::Task<> Bee::MoveTo(Flower& flower) {
    StopGladeFlight();
    auto& t = GetTransform();
    engine::Vector3 p = flower.GetTransform().Position();
    engine::Vector3 b = t.Position();
    // The y scale is used because x turns negative when the bee faces left. At scale 0.5 the 0.9
    // offset becomes 0.45, so a smaller bee hovers closer.
    float s = t.LocalScale().y;
    engine::Vector3 destination = engine::Vector3{p.x, p.y, b.z} + offsetAboveFlower * s;
    PlayMoveSound();
    // Measured to the flower and not to the hover point: at speed 4, a flower 2 units away takes
    // 0.5 seconds.
    auto flight = engine::MoveTo(t, destination, PlanarDistance(p, b) / speed);
    flight.SetEase(engine::Ease::InOutSine).SetLink(GetGameObject());
    co_await flight.Await(DestroyToken());
}

engine::Task<> Bee::MoveTo(Glade& glade, float duration) {
    StopGladeFlight();
    auto cancellation = std::make_shared<engine::CancellationTokenSource>();
    moveToGladeCancellation_ = cancellation;
    // The wait ends on whichever comes first, a newer flight or the bee's destruction.
    auto linked = engine::CancellationTokenSource::CreateLinked({cancellation->Token(), DestroyToken()});
    auto& t = GetTransform();
    engine::Vector3 start = glade.StartBeePosition();
    engine::Vector3 destination{start.x, start.y, t.Position().z};
    // The turn is not awaited, so the bee turns while it is already flying.
    FlipTo(destination).Forget();
    gladeFlight_ = engine::MoveTo(t, destination, duration);
    gladeFlight_.SetEase(engine::Ease::InOutSine).SetLink(GetGameObject());
    auto flight = gladeFlight_;
    co_await flight.Await(linked.Token());
}

engine::Task<> Bee::MoveToStart() {
    auto& t = GetTransform();
    engine::Vector3 start = startAnchor->GetTransform().Position();
    // Here the turn is awaited, so the bee faces home before it leaves.
    co_await FlipTo(start);
    PlayMoveSound();
    engine::Vector3 b = t.Position();
    auto flight = engine::MoveTo(t, {start.x, start.y, b.z}, PlanarDistance(start, b) / speed);
    flight.SetLink(GetGameObject());
    co_await flight.Await(DestroyToken());
}

engine::Task<> Bee::PollinateFlower(Flower& flower) {
    if (isPollinatingNow_ || flower.IsTaken() || flower.IsPollinated()) co_return;
    isPollinatingNow_ = true;
    // Taken before the first wait, so another request for this flower is refused while the bee is
    // still on its way.
    flower.MarkTaken();
    co_await FlipTo(flower.GetTransform().Position());
    Trigger(idleAnimation);
    co_await MoveTo(flower);
    Trigger(pollinateAnimation);
    if (audioService_) audioService_->Play(AudioName::Sparkle, SoundSource::MiniGame).Forget();
    co_await engine::Delay(delayBeforeFlowerOpen, DestroyToken());
    // Freed before the flower's fade, so the next flower can be accepted while this one opens;
    // this flower is still refused because it stays marked.
    isPollinatingNow_ = false;
    co_await flower.Fade(1.0f, 0.0f);
    Trigger(idleAnimation);
    flower.SetPollinated(true);
}

// Releases only the member's share; a flight still waiting holds its own and ends through the
// destroy token.
void Bee::OnDestroy() { moveToGladeCancellation_.reset(); }

}  // namespace app
