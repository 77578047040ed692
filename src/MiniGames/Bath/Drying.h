#pragma once
#include "MiniGames/Bath/BathToolBase.h"
#include "MiniGames/Bath/Hairdryer.h"
#include "MiniGames/Bath/IDrying.h"
#include "engine/physics/Collider2D.h"

namespace app::bath {

// Drying the bathed character: the time counts while the blowing hairdryer (ready after its appear and
// start animations) is over the character, and drying is done at 80 % of the drying time. A light tap
// comes every frame the hairdryer blows. A release while drying runs stops the hairdryer and its sound,
// raises DryingStopped and shows the hint above the character. The kept sound is freed when it goes.
class Drying final : public BathToolBase, public IDrying {
public:
    Hairdryer* hairdryer = nullptr;
    engine::Collider2D* charCollider = nullptr;
    float dryDuration = 10.0f;
    static constexpr float DoneAt = 0.8f;

    engine::Task<> PlayDrying(IBathTool& item, IBathProgressBar& bar) override;
    engine::Event<>& DryingStarted() override { return dryingStarted_; }
    engine::Event<>& DryingStopped() override { return dryingStopped_; }
    float DryTime() const { return _dryTime; }
    bool IsDrying() const { return _isDrying; }
    const KeptSound& DryingSound() const { return _dryingSoundClip; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnReleased();

    IBathTool* _handleItem = nullptr;
    IBathProgressBar* _bathProgressBar = nullptr;
    KeptSound _dryingSoundClip;
    float _dryTime = 0.0f;
    bool _isDrying = false;
    bool _isDryingReady = false;
    bool _isDryingStarted = false;
    engine::Event<> dryingStarted_;
    engine::Event<> dryingStopped_;
    engine::Subscription press_;
    engine::Subscription release_;
    engine::Subscription ready_;
};

}  // namespace app::bath
