#pragma once
#include <utility>
#include <vector>

#include "MiniGames/Bath/BathToolBase.h"
#include "MiniGames/Bath/ICombing.h"
#include "MiniGames/Bath/WashZone.h"
#include "MiniGames/Bath/ZoneTimers.h"

namespace app::bath {

// Combing the fluffy character: Initialize shows every tuft of its zones; while the comb is held over a
// zone the zone takes the frame's time (up to duration / zone count) and that share of its tufts vanishes.
// At 85 % the rest vanishes and the bar is full; the combing sound goes on until the comb is let go. A
// release before that shows the hint at the first zone left. The kept sound is freed when it goes.
class Combing final : public BathToolBase, public ICombing {
public:
    using CharZones = std::vector<std::pair<BathCharacterType, std::vector<WashZone*>>>;

    CharZones charZones;
    float combingDuration = 10.0f;
    static constexpr float DoneAt = 0.85f;

    engine::Task<> Initialize(BathCharacterType characterType) override;
    engine::Task<> PlayCombing(IBathTool& comb, IBathProgressBar& bar) override;
    float GetTotalCombingTime() const { return _zoneTimers.Total(); }
    bool IsCombing() const { return _isCombing; }
    const KeptSound& CombingSound() const { return _combingSoundClip; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnReleased();

    ZoneTimers _zoneTimers;
    std::vector<WashZone*> _bunnyZones;
    IBathTool* _handleItem = nullptr;
    IBathProgressBar* _bathProgressBar = nullptr;
    KeptSound _combingSoundClip;
    bool _isCombing = false;
    bool _isHolding = false;
    engine::Subscription press_;
    engine::Subscription release_;
};

}  // namespace app::bath
