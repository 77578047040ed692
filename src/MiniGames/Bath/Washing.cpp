/*
 * Drives soaping and then showering from the same tool, zones and progress bar. Tool events only
 * switch state and sound; Update adds the frame's time to the zone timers, changes bubbles and
 * moves the bar. The two Play tasks meanwhile wait for the timers to reach DoneAt and then finish
 * the picture. PlayWashing must come first, since it stores the zones, tool and bar that
 * PlayShowering uses.
 */
#include "MiniGames/Bath/Washing.h"

#include <functional>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app::bath {
namespace {

// An entry with an empty list is passed over like a missing one. The returned reference points
// into charZones, and PlayWashing copies it.
const std::vector<WashZone*>& ZonesOf(const Washing::CharZones& charZones, BathCharacterType type) {
    for (const auto& [t, zones] : charZones)
        if (t == type && !zones.empty()) return zones;
    throw std::logic_error("The bath scene has no washing zones for the chosen character");
}

}  // namespace

engine::Task<> Washing::PlayWashing(IBathTool& sponge, IBathProgressBar& bar, BathCharacterType characterType) {
    if (_isWashing) co_return;
    _bunnyZones = ZonesOf(charZones, characterType);
    _handleItem = &sponge;
    _bathProgressBar = &bar;
    _isWashing = true;
    washPress_ = sponge.OnToolPressed().Subscribe([this](IBathTool&, HandleItemZone zone) {
        _handleItemZone = zone;
        _isHolding = true;
    });
    washRelease_ = sponge.OnToolReleased().Subscribe([this] { OnWashingReleased(); });
    _zoneTimers.Reset(_bunnyZones, washDuration);
    sponge.SetBlock(false);
    // With a duration of 10 s this holds from 8.5 s of counted time.
    std::function<bool()> done = [this] { return _zoneTimers.Progress() >= DoneAt; };
    co_await engine::WaitUntil(done, DestroyToken());
    for (auto* z : _bunnyZones)
        if (!z->AllBubblesActivated()) z->ActivateAll(true);
    // Cleared before the bar is filled, or the next held frame would write the real share, about
    // 0.85, over the 1.
    _isWashing = false;
    bar.PlayCompletionSound();
    bar.SetProgress(1.0f);
    // The release subscription stays, so a sponge still held at this point stops its sound when it
    // is let go.
    washPress_.Reset();
}

// Soaping goes first; the shower counts only between its ready and stopped events, not from the
// press.
void Washing::Update() {
    float dt = engine::Runtime::Current().GetTime().deltaTime;
    if (_isWashing && _isHolding) WashStep(dt);
    else if (_isShowering && _showerReady && !_isWashing) ShowerStep(dt);
}

// There is no return after a match, so where zones overlap each of them takes the full frame time.
void Washing::WashStep(float dt) {
    engine::Vector3 p = _handleItem->Position();
    for (auto* zone : _bunnyZones) {
        if (!zone->Contains(p) || !_zoneTimers.HasTimeLeft(zone)) continue;
        // Raised once in the component's life, at the first frame that really soaps a zone, not at
        // the press.
        if (!_washingStarted) {
            _washingStarted = true;
            washingStarted_.Raise();
        }
        _washingSoundClip.StartUnlessPlaying(*audioService_, {AudioName::BathWashing, SoundSource::MainMenu, false, 1.0f,
                                                              false, false},
                                             DestroyToken());
        // Four zones over 10 s get 2.5 s each. After 0.6 s a zone of 10 bubbles stands at 2.4,
        // rounded up to 3.
        int n = _zoneTimers.Add(zone, dt);
        zone->ActivateBubbles(n, _handleItemZone);
        _bathProgressBar->SetProgress(_zoneTimers.Progress());
        // Rounding up marks the zone before its time is used: in that example just after 2.25 s.
        // It goes on taking time until 2.5 s, but the hint already passes it over.
        if (n >= zone->BubblesCount()) zone->SetAllEnabled();
    }
}

// Takes the mark to test as a member pointer, so soaping and showering share the search. A null
// result means every zone is marked.
WashZone* Washing::FirstZone(bool (WashZone::*done)() const) const {
    for (auto* z : _bunnyZones)
        if (!(z->*done)()) return z;
    return nullptr;
}

void Washing::OnWashingReleased() {
    _isHolding = false;
    _washingSoundClip.Stop();
    if (!_isWashing) return;
    WashZone* target = FirstZone(&WashZone::AllBubblesActivated);
    ShowHint(target ? &target->GetGameObject() : nullptr, {}, true);
}

engine::Task<> Washing::PlayShowering() {
    if (_isShowering) co_return;
    if (!_handleItem || !_bathProgressBar) throw std::logic_error("Showering comes after soaping");
    IBathTool& tool = *_handleItem;
    shower->Initialize(tool);
    showerPress_ = tool.OnToolPressed().Subscribe([this](IBathTool&, HandleItemZone) { shower->StartShower(); });
    showerRelease_ = tool.OnToolReleased().Subscribe([this] { OnShoweringReleased(); });
    showerEvents_[0] = shower->ShoweringReady.Subscribe([this] { _showerReady = true; });
    showerEvents_[1] = shower->ShoweringStarted.Subscribe([this] {
        _showeringSoundClip.StartOnce(*audioService_, {AudioName::BathWater, SoundSource::MainMenu, true, 0.8f, true, true},
                                      DestroyToken(), [this] { Haptic(engine::HapticPreset::Light); });
    });
    showerEvents_[2] = shower->ShoweringStopped.Subscribe([this] { _showerReady = false; });
    _zoneTimers.Reset(_bunnyZones, showeringDuration);
    _leftZones.clear();
    _rightZones.clear();
    // Zones 0 to 3 split into left 1 and 3, right 0 and 2. Each half can then supply at most 50 %
    // of the time, so the child must visit both to reach 85 %.
    for (size_t i = 0; i < _bunnyZones.size(); ++i) (i % 2 == 1 ? _leftZones : _rightZones).push_back(_bunnyZones[i]);
    _isShowering = true;
    std::function<bool()> done = [this] { return _zoneTimers.Progress() >= DoneAt; };
    co_await engine::WaitUntil(done, DestroyToken());
    _isShowering = false;
    shower->GetGameObject().SetActive(false);
    for (auto* z : _bunnyZones)
        if (!z->AllBubblesDisabled()) z->DisableAll();
    _bathProgressBar->PlayCompletionSound();
    _bathProgressBar->SetProgress(1.0f);
    showerPress_.Reset();
}

// The half is chosen by the side colliders, not the zones' own, and left wins where they overlap.
// Over neither half, or over one whose zones are used up, no time is counted.
void Washing::ShowerStep(float dt) {
    engine::Vector3 p = _handleItem->Position();
    const std::vector<WashZone*>* side = nullptr;
    if (leftZoneCollider && leftZoneCollider->OverlapPoint({p.x, p.y})) side = &_leftZones;
    else if (rightZoneCollider && rightZoneCollider->OverlapPoint({p.x, p.y})) side = &_rightZones;
    if (!side) return;
    for (auto* zone : *side) {
        if (!_zoneTimers.HasTimeLeft(zone)) continue;
        int n = _zoneTimers.Add(zone, dt);
        zone->DeactivateBubbles(n);
        _bathProgressBar->SetProgress(_zoneTimers.Progress());
        if (n >= zone->BubblesCount()) zone->SetAllDisabled();
        return;
    }
}

// Sound and water stop even after the rinsing is done; the hint is for an unfinished one.
void Washing::OnShoweringReleased() {
    _showeringSoundClip.Stop();
    shower->StopShower();
    if (!_isShowering) return;
    WashZone* target = FirstZone(&WashZone::AllBubblesDisabled);
    ShowHint(target ? &target->GetGameObject() : nullptr, {}, true);
}

// The handlers capture this component, so they must be gone before it is.
void Washing::OnDestroy() {
    washPress_.Reset();
    washRelease_.Reset();
    showerPress_.Reset();
    showerRelease_.Reset();
    for (auto& s : showerEvents_) s.Reset();
    _washingSoundClip.Clear();
    _showeringSoundClip.Clear();
}

}  // namespace app::bath
