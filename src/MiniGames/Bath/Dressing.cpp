/*
 * Ends the dressing wait once the tool's position lies inside the character's collider.
 * PlayDressing stores the tool before it raises the running flag, since Update reads the tool
 * whenever that flag is set. Update then sets the condition the wait polls.
 */
#include "MiniGames/Bath/Dressing.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app::bath {

engine::Task<> Dressing::PlayDressing(IBathTool& item) {
    // A second call during a run returns at once, without waiting for the first.
    if (_isDressing) co_return;
    _handleItem = &item;
    _isDressing = true;
    release_ = item.OnToolReleased().Subscribe([this] {
        if (_isDressing) ShowHint(charCollider ? &charCollider->GetGameObject() : nullptr, {0.0f, 2.0f, 0.0f}, false);
    });
    std::function<bool()> dressed = [this] { return _dressed; };
    co_await engine::WaitUntil(dressed, DestroyToken());
    release_.Reset();
    _isDressing = false;
}

void Dressing::Update() {
    if (!_isDressing || !charCollider) return;
    engine::Vector3 p = _handleItem->Position();
    if (charCollider->OverlapPoint({p.x, p.y})) _dressed = true;
}

engine::Task<> Dressing::PlayPajamasSound() {
    if (!audioService_) co_return;
    co_await audioService_->Play(AudioName::BathPajama, SoundSource::MainMenu);
}

}  // namespace app::bath
