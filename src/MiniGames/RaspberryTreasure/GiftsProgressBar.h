#pragma once
#include <functional>
#include <vector>

#include "MiniGames/CatchFood/GameMode.h"
#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/MiniGameNames.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app {

class ProgressBarIconRunner;
class RaspberryTreasureGift;

// A bar of icons that collected gifts fly into, one icon each, in claiming order. OnTakeAllGifts comes when
// a gift claims the last empty icon (before it flies), OnFilled once per fill when a gift arrives at a full
// bar; Clear empties the claims, re-arms OnFilled and fades the icons over to a stage's look. One queued
// gift is taken in per frame, the latest first; a gift already queued or collected is refused, and so is
// any gift once every icon is claimed. The bar holds its gifts weakly: a gift that goes before it arrives
// still fills its icon and counts for OnFilled. Also the catching game's bar.
class GiftsProgressBar : public engine::Component {
public:
    using ConstructInject = engine::Deps<ISoundPlayer, engine::IHaptics>;
    // Makes one icon under `parent`.
    using IconTemplate = std::function<ProgressBarIconRunner&(engine::GameObject& parent)>;

    IconTemplate iconTemplate1, iconTemplate2;
    float giftMovingDuration = 0.8f;
    float delayBeforeMove = 0.5f;
    int maxGifts = 9;
    // The bar's layout: icons side by side, this far apart.
    float iconSpacing = 0.9f;

    void Construct(ISoundPlayer& audioService, engine::IHaptics& haptics) {
        audioService_ = &audioService;
        haptics_ = &haptics;
    }

    // The first template for RaspberryTreasure, the second for any other game.
    void Init(MiniGameNames game);
    // The second template when `mode` is true.
    void Init(bool mode);
    // The catching game's worlds: the second template for Space, the first otherwise.
    void Init(GameMode mode);
    void AddGift(RaspberryTreasureGift& gift);
    void FillIconWithoutGift();
    void Clear(int state);
    void RemoveIcons();

    int UnFilledIconsCount() const { return IconsCount() - FilledCount(); }
    int IconsCount() const { return static_cast<int>(icons_.size()); }
    int FilledCount() const { return static_cast<int>(filledIcons_.size()); }
    bool IsFilled() const { return filledIcons_.size() == icons_.size(); }
    const std::vector<ProgressBarIconRunner*>& Icons() const { return icons_; }

    engine::Event<> OnFilled;
    engine::Event<> OnTakeAllGifts;

protected:
    void Update() override;

private:
    void InitFrom(const IconTemplate& iconTemplate);
    ProgressBarIconRunner* GetEmptyIcon();
    engine::Task<> CollectGift(engine::Ref<RaspberryTreasureGift> gift, ProgressBarIconRunner* icon);
    engine::Task<> FadeIcons(int state);

    ISoundPlayer* audioService_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    bool filledSended_ = false;
    float frameOffset_ = 0.03f;
    std::vector<engine::Ref<RaspberryTreasureGift>> giftsForAdd_;
    std::vector<ProgressBarIconRunner*> filledIcons_;
    std::vector<ProgressBarIconRunner*> icons_;
};

}  // namespace app
