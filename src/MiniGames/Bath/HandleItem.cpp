/*
 * Carries the tool from press to return. Update turns an accepted press into a variant and an
 * event, SetupVisual re-skins the tray, and ReturnToStartPosition glides the object home, where
 * the tray comes back and the block set by StartMoving is lifted. The current zone and tool type
 * are shared by these steps and decide which pictures and backdrops show. Awake has to record the
 * rest position and scale before a pulse or a return relies on them.
 */
#include "MiniGames/Bath/HandleItem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app::bath {

void HandleItem::Awake() {
    _originalScale = GetTransform().LocalScale();
    _startPosition = GetTransform().Position();
}

engine::Vector3 HandleItem::Position() const { return GetTransform().Position(); }

void HandleItem::Update() {
    auto& input = engine::Input::Current();
    // The hit test through the canvas runs only in the frame the pointer goes down.
    if (!input.PointerDown() || block_ || IsPointerOverUIElement()) return;
    // Stored before the event is raised, so handlers reading CurrentZone() get this press and not
    // the last one.
    currentZone_ = GetClickedZone();
    onToolPressed_.Raise(*this, currentZone_);
    // Runs after the handlers and reads the zone and type afresh, so a re-skin made by a handler
    // is respected. The shower ends with no backdrop lit.
    for (const auto& v : zoneVariants) v.ActivateBackground(false);
    if (_currentHandleType != BathHandleItemType::Shower)
        zoneVariants.at(static_cast<size_t>(currentZone_)).ActivateBackground(true);
}

bool HandleItem::IsPointerOverUIElement() const {
    // Without a canvas no press counts as being on the UI.
    if (!canvas) return false;
    for (const auto& hit : engine::EventSystem::Current().RaycastUI(engine::Input::Current().PointerPosition()))
        if (hit.graphic && hit.graphic->GetCanvas() == canvas) return true;
    return false;
}

HandleItemZone HandleItem::GetClickedZone() const {
    engine::Camera* camera = cameraMain ? cameraMain : engine::Camera::Main();
    if (!camera) return currentZone_;
    engine::Vector3 p = camera->ScreenToWorld(engine::Input::Current().PointerPosition());
    // The first variant in list order wins where press areas overlap; variants without a collider
    // are passed over.
    for (const auto& v : zoneVariants)
        if (v.zoneCollider && v.zoneCollider->OverlapPoint({p.x, p.y})) return v.handleItemZone;
    return currentZone_;
}

const std::vector<engine::Sprite>* HandleItem::SpritesOf(BathHandleItemType item) const {
    for (const auto& [type, sprites] : handleSprites)
        if (type == item) return &sprites;
    return nullptr;
}

void HandleItem::SetupVisual(BathHandleItemType item) {
    // A type with no sprite set leaves the pictures and the current type as they were, and the
    // shower checks below then follow that earlier type. The shorter of the two lists limits the
    // loop.
    if (const auto* sprites = SpritesOf(item)) {
        _currentHandleType = item;
        for (size_t i = 0; i < zoneVariants.size() && i < sprites->size(); ++i) zoneVariants[i].SetupVisual((*sprites)[i]);
    }
    for (const auto& [type, sprite] : handleBackSprites) {
        if (type != item) continue;
        for (const auto& v : zoneVariants) {
            v.SetupBackground(sprite);
            v.ActivateBackground(false);
        }
    }
    bool shower = _currentHandleType == BathHandleItemType::Shower;
    if (renderBg) renderBg->SetSprite(shower ? backCircleSprite : backCapsuleSprite);
    // Index 1 is the middle variant, the one that stays for every tool.
    for (size_t i = 0; i < zoneVariants.size(); ++i)
        if (i != 1) zoneVariants[i].SetShown(!shower);
    currentZone_ = HandleItemZone::Zone2;
    if (zoneVariants.size() > 1 && !shower) zoneVariants[1].ActivateBackground(true);
}

void HandleItem::DoPunch() {
    // Puts the scale back to rest first, so that the new punch doesn't build on a half-finished
    // one. With the default config the first punch comes after 0.6 s, then one every 1.7 s (0.5 s
    // punch and 1.2 s pause).
    StopPunchAnimation();
    const auto& c = punchAnimationConfig;
    auto punch = engine::PunchScale(GetTransform(), {c.punchScale.x, c.punchScale.y, 0.0f}, c.punchDuration,
                                    c.punchVibrato, c.punchElasticity);
    auto pulse = engine::Sequence::Create();
    pulse.Append(punch).AppendInterval(c.punchInterval);
    // A tween's delay comes once, before its first loop.
    pulse.SetDelay(c.punchFirstDelay).SetLoops(-1, engine::LoopType::Restart).SetLink(GetGameObject());
    _pulseSequence = pulse;
    pulseStarted_ = true;
}

void HandleItem::StopPunchAnimation() {
    if (!pulseStarted_) return;
    _pulseSequence.Kill(false);
    // A pulse cut off midway can leave the object enlarged, so the scale recorded in Awake is
    // restored by hand.
    GetTransform().SetLocalScale(_originalScale);
}

void HandleItem::SetShown(bool shown) { GetGameObject().SetActive(shown); }

// Hides the tray and blocks further presses; the dragged picture is switched on separately,
// through SetMainItemVisibility.
void HandleItem::StartMoving() {
    StopPunchAnimation();
    SetBackgroundVisualState(false);
    SetUIItemsState(false);
    block_ = true;
}

void HandleItem::SetMainItemVisibility(bool enable) {
    if (!itemMain) return;
    if (!enable) {
        itemMain->GetGameObject().SetActive(false);
        return;
    }
    // Wash has one picture of its own for dragging, whatever the variant; other tools show the
    // sprite of the chosen variant.
    if (_currentHandleType == BathHandleItemType::Wash) {
        itemMain->SetSprite(washHandleSprite);
    } else if (const auto* sprites = SpritesOf(_currentHandleType)) {
        itemMain->SetSprite(sprites->at(static_cast<size_t>(currentZone_)));
    }
    itemMain->GetGameObject().SetActive(true);
}

void HandleItem::SetUIItemsState(bool enable) {
    bool shower = _currentHandleType == BathHandleItemType::Shower;
    for (size_t i = 0; i < zoneVariants.size(); ++i) zoneVariants[i].SetShown(enable && (i == 1 || !shower));
}

void HandleItem::SetBackgroundVisualState(bool state) {
    if (renderBg) renderBg->SetEnabled(state);
}

float HandleItem::CalculatedReturnTime() const {
    engine::Vector3 d = GetTransform().Position() - _startPosition;
    float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    float t = std::clamp(distance / DistanceThreshold, 0.0f, 1.0f);
    return std::clamp(minReturnTime + (maxReturnTime - minReturnTime) * t, minReturnTime, maxReturnTime);
}

void HandleItem::ReturnToStartPosition() {
    // Raised before the glide begins, so handlers still find the tool where it was let go.
    onToolReleased_.Raise();
    // Ends an earlier glide, so that two tweens don't move the object at once.
    returnTween_.Kill(false);
    returnTween_ = engine::MoveTo(GetTransform(), _startPosition, CalculatedReturnTime());
    returnTween_.SetEase(engine::Ease::InOutQuad).SetLink(GetGameObject());
    returnTween_.OnComplete([this] {
        SetBackgroundVisualState(true);
        SetMainItemVisibility(false);
        SetUIItemsState(true);
        // Lifted last, once the tray is back in its resting look.
        block_ = false;
    });
}

}  // namespace app::bath
