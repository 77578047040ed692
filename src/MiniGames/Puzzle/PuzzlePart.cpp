/*
 * Shows or hides a part by fading its rig, and plays its animations when the rig has data. Both
 * fades first kill the object's running tweens, so at most one of them decides whether the object
 * ends up active.
 */
#include "MiniGames/Puzzle/PuzzlePart.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace app {
namespace {

// The tween holds a plain pointer to the rig; linking it to the owner ends it before that pointer
// can dangle.
engine::Tween FadeTo(engine::SkeletonAnimation& graphic, engine::GameObject& owner, float alpha, float duration) {
    auto* g = &graphic;
    auto tween = engine::Tween::ToAlpha([g] { return g->GetColor(); }, [g](engine::Color c) { g->SetColor(c); },
                                        alpha, duration);
    tween.SetLink(owner);
    return tween;
}

}  // namespace

engine::SkeletonAnimation* PuzzlePart::Graphic() {
    // The flag tells "not looked up yet" from "looked up and absent", so a part without a rig is
    // not searched again.
    if (!lookedUp_) {
        skeletonGraphic_ = GetGameObject().GetComponent<engine::SkeletonAnimation>();
        lookedUp_ = true;
    }
    return skeletonGraphic_;
}

void PuzzlePart::Play(const std::string& name) {
    auto* graphic = Graphic();
    if (graphic && graphic->HasData()) graphic->SetAnimation(0, name, false);
}

void PuzzlePart::FadeIn() {
    // Killing an earlier fade-out also discards its completion callback, which would otherwise
    // deactivate the object after it had been shown again.
    engine::Tween::KillTweensOf(GetGameObject());
    GetGameObject().SetActive(true);
    auto* graphic = Graphic();
    if (!graphic) return;
    graphic->SetAlpha(0.0f);
    FadeTo(*graphic, GetGameObject(), 1.0f, FadeDuration);
}

void PuzzlePart::FadeOut() {
    engine::Tween::KillTweensOf(GetGameObject());
    auto* graphic = Graphic();
    if (!graphic) {
        GetGameObject().SetActive(false);
        return;
    }
    auto* self = &GetGameObject();
    // The object stays active until alpha reaches 0, as deactivating it at once would hide the
    // fade. The fade starts from the present alpha, not from 1.
    FadeTo(*graphic, GetGameObject(), 0.0f, FadeDuration).OnComplete([self] { self->SetActive(false); });
}

}  // namespace app
