/*
 * Turns the time a held comb spends over the character's zones into vanishing tufts and bar
 * progress. Initialize picks the zones and must come before PlayCombing, which subscribes to the
 * comb and waits while Update does the counting. Two flags steer this: _isCombing spans the
 * session and _isHolding the press, and Update needs both.
 */
#include "MiniGames/Bath/Combing.h"

#include <functional>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app::bath {

engine::Task<> Combing::Initialize(BathCharacterType characterType) {
    _bunnyZones.clear();
    for (const auto& [type, zones] : charZones)
        if (type == characterType) _bunnyZones = zones;
    if (_bunnyZones.empty()) throw std::logic_error("The bath scene has no combing zones for the chosen character");
    if (audioService_) audioService_->Play(AudioName::BathFluffy, SoundSource::MiniGame).Forget();
    for (auto* z : _bunnyZones) z->ActivateAll(false);
    Haptic(engine::HapticPreset::Selection);
    return engine::CompletedTask();
}

engine::Task<> Combing::PlayCombing(IBathTool& comb, IBathProgressBar& bar) {
    if (_isCombing) co_return;
    if (_bunnyZones.empty()) throw std::logic_error("Combing comes after its Initialize");
    _zoneTimers.Reset(_bunnyZones, combingDuration);
    _handleItem = &comb;
    _bathProgressBar = &bar;
    _isCombing = true;
    press_ = comb.OnToolPressed().Subscribe([this](IBathTool&, HandleItemZone) { _isHolding = true; });
    release_ = comb.OnToolReleased().Subscribe([this] { OnReleased(); });
    // A progress of 0.84 keeps waiting, and 0.86 ends the wait.
    std::function<bool()> done = [this] { return _zoneTimers.Progress() >= DoneAt; };
    co_await engine::WaitUntil(done, DestroyToken());
    for (auto* z : _bunnyZones)
        if (!z->AllBubblesDisabled()) z->DisableAll();
    bar.PlayCompletionSound();
    bar.SetProgress(1.0f);
    _isCombing = false;
    // Only the press is dropped. release_ stays so that letting go after the end still stops the
    // sound, and OnReleased then leaves without a hint because _isCombing is false.
    press_.Reset();
}

void Combing::Update() {
    if (!_isCombing || !_isHolding) return;
    float dt = engine::Runtime::Current().GetTime().deltaTime;
    engine::Vector3 p = _handleItem->Position();
    for (auto* zone : _bunnyZones) {
        // A zone whose time is used up is passed over, so it neither adds progress nor starts the
        // sound. Where zones overlap, each one under the comb takes the full frame time.
        if (!zone->Contains(p) || !_zoneTimers.HasTimeLeft(zone)) continue;
        _combingSoundClip.StartUnlessPlaying(*audioService_, {AudioName::BathCombing, SoundSource::MainMenu, false, 0.8f,
                                                              false, true},
                                             DestroyToken());
        int n = _zoneTimers.Add(zone, dt);
        zone->DeactivateBubbles(n);
        _bathProgressBar->SetProgress(_zoneTimers.Progress());
        // Marks the zone finished once the count reaches its tufts, say 12 of 12, so that
        // OnReleased no longer picks it for the hint.
        if (n >= zone->BubblesCount()) zone->SetAllDisabled();
    }
}

void Combing::OnReleased() {
    _isHolding = false;
    _combingSoundClip.Stop();
    if (!_isCombing) return;
    WashZone* target = nullptr;
    for (auto* z : _bunnyZones) {
        if (z->AllBubblesDisabled()) continue;
        target = z;
        break;
    }
    ShowHint(target ? &target->GetGameObject() : nullptr, {}, true);
}

void Combing::OnDestroy() {
    press_.Reset();
    release_.Reset();
    _combingSoundClip.Clear();
}

}  // namespace app::bath
