/*
 * Takes queued gifts in one per frame, claims an icon for each and runs its flight as a task of
 * its own, so several gifts can be in the air at once. An icon counts as filled from its claim,
 * not from the gift's arrival, and IsFilled compares claims with icons. Init has to come before
 * the first gift: with no icons, 0 of 0 counts as full and AddGift refuses.
 */
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"

#include <algorithm>

#include "MiniGames/RaspberryTreasure/ProgressBarIconRunner.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void GiftsProgressBar::Init(MiniGameNames game) {
    InitFrom(game == MiniGameNames::RaspberryTreasure ? iconTemplate1 : iconTemplate2);
}

void GiftsProgressBar::Init(bool mode) { InitFrom(mode ? iconTemplate2 : iconTemplate1); }

void GiftsProgressBar::Init(GameMode mode) { Init(mode == GameMode::Space); }

void GiftsProgressBar::InitFrom(const IconTemplate& iconTemplate) {
    if (maxGifts <= 0 || !iconTemplate) return;
    // Centres the row on the bar: 9 icons at 0.9 apart start at -3.6 and end at 3.6.
    float left = -iconSpacing * static_cast<float>(maxGifts - 1) / 2.0f;
    for (int i = 0; i < maxGifts; ++i) {
        auto& icon = iconTemplate(GetGameObject());
        icon.GetTransform().SetLocalPosition({left + iconSpacing * static_cast<float>(i), 0.0f, 0.0f});
        // Icons get sound and haptics only if Construct ran before Init.
        if (audioService_ && haptics_) icon.Init(*audioService_, *haptics_);
        icons_.push_back(&icon);
    }
}

void GiftsProgressBar::AddGift(RaspberryTreasureGift& gift) {
    if (IsFilled() || gift.Collected()) return;
    // Touched twice before it is taken in (runner and tutorial zone, or two triggers in one step): one icon.
    if (std::find(giftsForAdd_.begin(), giftsForAdd_.end(), engine::Ref<RaspberryTreasureGift>(gift)) !=
        giftsForAdd_.end())
        return;
    giftsForAdd_.emplace_back(gift);
}

void GiftsProgressBar::Update() {
    if (giftsForAdd_.empty()) return;
    engine::Ref<RaspberryTreasureGift> gift = giftsForAdd_.back();
    giftsForAdd_.pop_back();
    CollectGift(gift, GetEmptyIcon()).Forget();
}

// Claims the first free icon from the left and returns it, or null when all are claimed;
// CollectGift then skips the flight and the filling.
ProgressBarIconRunner* GiftsProgressBar::GetEmptyIcon() {
    for (auto* icon : icons_) {
        if (std::find(filledIcons_.begin(), filledIcons_.end(), icon) == filledIcons_.end()) {
            filledIcons_.push_back(icon);
            return icon;
        }
    }
    return nullptr;
}

// With the default times a gift waits 0.7 s, flies 0.8 s and rests 0.5 s, so its icon fills about
// 2 s after the claim. Gift and icon are weak references and are checked again after each wait,
// since either may go meanwhile.
engine::Task<> GiftsProgressBar::CollectGift(engine::Ref<RaspberryTreasureGift> gift, ProgressBarIconRunner* iconPtr) {
    engine::Ref<ProgressBarIconRunner> icon(iconPtr);
    auto token = DestroyToken();
    try {
        if (gift) {
            gift->SetCollected(true);
            gift->PlayCollect();
        }
        if (IsFilled() && !filledSended_) OnTakeAllGifts.Raise();
        co_await engine::Delay(delayBeforeMove + 0.2f, token);
        // A gift that went meanwhile (it fell out of the view with its item) still fills its claimed icon,
        // so a full bar always reports it.
        if (gift) {
            // Off its parent, the gift is no longer carried along by the parent's movement during
            // the flight.
            gift->GetTransform().SetParent(nullptr, true);
            if (icon) {
                engine::Vector3 at = icon->GetTransform().Position();
                // Only x and y aim at the icon; the gift keeps its own depth.
                engine::Vector3 to{at.x, at.y, gift->GetTransform().Position().z};
                auto flight = engine::MoveTo(gift->GetTransform(), to, giftMovingDuration);
                try {
                    co_await flight.Await(token);
                } catch (const engine::OperationCanceled&) {
                    // A flight cancelled on its own is ignored and the icon still fills; only the
                    // end of the bar itself stops the task.
                    if (token.IsCancellationRequested()) throw;
                }
            }
        }
        if (gift) gift->PlayProgress();
        co_await engine::Delay(delayBeforeMove, token);
        if (gift) gift->GetGameObject().SetActive(false);
        if (icon) icon->PlayFilling();
        if (IsFilled() && !filledSended_) {
            // Set before raising, so a handler that calls Clear leaves the flag re-armed. It also
            // keeps other gifts still in flight from reporting the same fill again.
            filledSended_ = true;
            OnFilled.Raise();
        }
    } catch (const engine::OperationCanceled&) {
        // The bar or the gift went with the scene.
    }
}

// Claims and fills an icon at once and raises neither event; on a full bar it does nothing.
void GiftsProgressBar::FillIconWithoutGift() {
    if (auto* icon = GetEmptyIcon()) icon->PlayFilling();
}

// Plays the refresh icon by icon, 0.03 s apart (0.27 s for 9), and then starts the fade. The
// claims are emptied right away rather than at the end, so new gifts can claim icons while the
// refresh still runs.
void GiftsProgressBar::Clear(int state) {
    if (audioService_) audioService_->Play("RaspberryTreasureRefresh", SoundSource::MiniGame, 1.0f);
    auto sequence = engine::Sequence::Create();
    for (auto* iconPtr : icons_) {
        engine::Ref<ProgressBarIconRunner> icon(iconPtr);
        engine::IHaptics* haptics = haptics_;
        // The icons may be removed before their turn comes, so each callback holds its icon
        // weakly.
        sequence.AppendCallback([icon, haptics] {
            if (haptics) haptics->Emphasis(0.3f, 0.2f);
            if (icon) icon->PlayRefresh();
        });
        sequence.AppendInterval(frameOffset_);
    }
    engine::Ref<GiftsProgressBar> self(this);
    sequence.OnComplete([self, state] {
        if (self) self->FadeIcons(state).Forget();
    });
    sequence.SetLink(GetGameObject());
    filledIcons_.clear();
    filledSended_ = false;
}

engine::Task<> GiftsProgressBar::FadeIcons(int state) {
    // The icons of this clear only: a set removed and rebuilt meanwhile (the catching game's next world)
    // keeps its own look.
    std::vector<engine::Ref<ProgressBarIconRunner>> icons(icons_.begin(), icons_.end());
    for (auto& icon : icons) {
        if (icon) icon->Fade(true);
    }
    try {
        co_await engine::Delay(1.0, DestroyToken());
    } catch (const engine::OperationCanceled&) {
        // The bar is going, so its icons are left as they are.
        co_return;
    }
    for (auto& icon : icons) {
        if (!icon) continue;
        // The look changes between the two fades, one second after the first began.
        icon->Setup(state);
        icon->Fade(false);
    }
}

// InitFrom appends to the list, so a new set of icons needs the old one removed first.
void GiftsProgressBar::RemoveIcons() {
    for (auto* icon : icons_) icon->GetGameObject().Destroy();
    icons_.clear();
}

}  // namespace app
