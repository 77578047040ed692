/*
 * Adds up frame time while the hairdryer blows over the character and shows it on the progress
 * bar. A press starts the sound and the hairdryer, its ready event lets Update count, and a
 * release withdraws that permission. The counted time survives releases, so drying can be done in
 * several strokes.
 */
#include "MiniGames/Bath/Drying.h"

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app::bath {

engine::Task<> Drying::PlayDrying(IBathTool& item, IBathProgressBar& bar) {
    if (_isDrying) co_return;
    _handleItem = &item;
    _bathProgressBar = &bar;
    hairdryer->Initialize(item);
    press_ = item.OnToolPressed().Subscribe([this](IBathTool&, HandleItemZone zone) {
        _dryingSoundClip.StartOnce(*audioService_, {AudioName::BathDrying, SoundSource::MainMenu, true, 1.0f, true, true},
                                   DestroyToken(), [this] { Haptic(engine::HapticPreset::Light); });
        hairdryer->StartDrying(zone);
    });
    release_ = item.OnToolReleased().Subscribe([this] { OnReleased(); });
    ready_ = hairdryer->DryingReady.Subscribe([this] {
        _isDryingReady = true;
        _isDryingStarted = false;
    });
    _isDrying = true;
    // With the default 10 s the wait ends at 8 s counted, and the bar then jumps from about 0.8 to
    // 1.
    std::function<bool()> done = [this] { return _dryTime / dryDuration >= DoneAt; };
    co_await engine::WaitUntil(done, DestroyToken());
    press_.Reset();
    _dryingSoundClip.Stop();
    bar.PlayCompletionSound();
    bar.SetProgress(1.0f);
    _isDrying = false;
    hairdryer->GetGameObject().SetActive(false);
}

void Drying::Update() {
    if (!_isDrying || !_isDryingReady) return;
    Haptic(engine::HapticPreset::Light);
    engine::Vector3 p = _handleItem->Position();
    if (!charCollider || !charCollider->OverlapPoint({p.x, p.y}) || _dryTime >= dryDuration) return;
    // Raised on the first counted frame after each ready event, not on the press, so listeners
    // hear of drying only when the air reaches the character.
    if (!_isDryingStarted) {
        _isDryingStarted = true;
        dryingStarted_.Raise();
    }
    _dryTime += engine::Runtime::Current().GetTime().deltaTime;
    _bathProgressBar->SetProgress(_dryTime / dryDuration);
}

void Drying::OnReleased() {
    // The release subscription outlives the drying run, so a finger lifted after completion ends
    // here, with no hint or event.
    if (!_isDrying) return;
    _isDryingReady = false;
    hairdryer->StopDrying();
    dryingStopped_.Raise();
    _dryingSoundClip.Stop();
    ShowHint(charCollider ? &charCollider->GetGameObject() : nullptr, {0.0f, 2.0f, 0.0f}, true);
}

void Drying::OnDestroy() {
    press_.Reset();
    release_.Reset();
    ready_.Reset();
    _dryingSoundClip.Clear();
}

}  // namespace app::bath
