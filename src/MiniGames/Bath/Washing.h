#pragma once
#include <utility>
#include <vector>

#include "MiniGames/Bath/BathToolBase.h"
#include "MiniGames/Bath/IWashing.h"
#include "MiniGames/Bath/KeptSound.h"
#include "MiniGames/Bath/Shower.h"
#include "MiniGames/Bath/WashZone.h"
#include "MiniGames/Bath/ZoneTimers.h"
#include "engine/physics/Collider2D.h"

namespace app::bath {

// Soaping and rinsing the bathed character. While the sponge is held over a zone, the zone takes the
// frame's time (up to duration / zone count) and shows that share of its bubbles; rinsing hides them
// while the flowing shower is over the character's left half (the zones at odd places) or right half (even
// places), one zone per frame, in list order. The bar shows the total time over the duration; at 85 % the
// rest appears (or vanishes) at once and the bar is full. A release before that shows the hint at the
// first zone left. The kept sounds are freed when the component goes.
class Washing final : public BathToolBase, public IWashing {
public:
    using CharZones = std::vector<std::pair<BathCharacterType, std::vector<WashZone*>>>;

    Shower* shower = nullptr;
    CharZones charZones;
    engine::Collider2D* leftZoneCollider = nullptr;
    engine::Collider2D* rightZoneCollider = nullptr;
    float washDuration = 10.0f;
    float showeringDuration = 10.0f;
    static constexpr float DoneAt = 0.85f;

    engine::Task<> PlayWashing(IBathTool& sponge, IBathProgressBar& bar, BathCharacterType characterType) override;
    engine::Task<> PlayShowering() override;
    engine::Event<>& WashingStarted() override { return washingStarted_; }
    float GetTotalWashingTime() const { return _zoneTimers.Total(); }
    bool IsWashing() const { return _isWashing; }
    bool IsShowering() const { return _isShowering; }
    const KeptSound& WashingSound() const { return _washingSoundClip; }
    const KeptSound& ShoweringSound() const { return _showeringSoundClip; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void WashStep(float dt);
    void ShowerStep(float dt);
    void OnWashingReleased();
    void OnShoweringReleased();
    WashZone* FirstZone(bool (WashZone::*done)() const) const;

    ZoneTimers _zoneTimers;
    std::vector<WashZone*> _bunnyZones;
    std::vector<WashZone*> _leftZones;
    std::vector<WashZone*> _rightZones;
    IBathTool* _handleItem = nullptr;
    IBathProgressBar* _bathProgressBar = nullptr;
    KeptSound _washingSoundClip;
    KeptSound _showeringSoundClip;
    HandleItemZone _handleItemZone = HandleItemZone::Zone2;
    bool _isWashing = false;
    bool _isShowering = false;
    bool _isHolding = false;
    bool _washingStarted = false;
    bool _showerReady = false;
    engine::Event<> washingStarted_;
    engine::Subscription washPress_;
    engine::Subscription washRelease_;
    engine::Subscription showerPress_;
    engine::Subscription showerRelease_;
    engine::Subscription showerEvents_[3];
};

}  // namespace app::bath
