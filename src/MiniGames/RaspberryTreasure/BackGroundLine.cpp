/*
 * Scrolls a strip by moving the line's own transform one block length in an endless loop, with the
 * block and its copy as children. Setup builds the copy and the loop; Move, Stop and ActiveBoost
 * then act on that one sequence. Day, night and animation calls go to both blocks, so they look
 * alike when the loop jumps back.
 */
#include "MiniGames/RaspberryTreasure/BackGroundLine.h"

#include <cmath>

#include "MiniGames/RaspberryTreasure/BackgroundLineContent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void BackGroundLine::Setup(engine::Vector3 direction) {
    if (content && contentTemplate) {
        contentCopy_ = &contentTemplate(GetGameObject());
        auto& copy = contentCopy_->GetTransform();
        copy.SetLocalScale(content->GetTransform().LocalScale());
        // With size.x 20 and direction (-1, 0, 0) the copy sits at +20. When the line has moved by
        // -20, the copy is where the block began, so the restart does not show.
        copy.SetLocalPosition(direction * -size.x);
        content->GetTransform().SetLocalPosition({});
    }
    moveSequence_ = engine::Sequence::Create();
    moveSequence_.Append(MoveToDirection(direction));
    moveSequence_.SetLoops(-1, engine::LoopType::Restart);
    moveSequence_.SetLink(GetGameObject());
}

engine::Tween BackGroundLine::MoveToDirection(engine::Vector3 direction) {
    auto& t = GetTransform();
    engine::Vector3 from = t.LocalPosition();
    engine::Vector3 to = from + direction * size.x;
    float distance = std::hypot(to.x - from.x, to.y - from.y);
    // Length 20 at speed 4 takes 5 s; the check avoids dividing by zero.
    auto move = engine::LocalMoveTo(t, to, speed > 0.0f ? distance / speed : 0.0f);
    move.SetEase(engine::Ease::Linear);
    return move;
}

void BackGroundLine::ActiveBoost(bool active) {
    moveSequence_.SetTimeScale(active ? (isBoost ? 6.0f : 3.75f) : 1.0f);
}

void BackGroundLine::DoDay() {
    if (content) content->DoDay();
    if (contentCopy_) contentCopy_->DoDay();
}

void BackGroundLine::DoNight() {
    if (content) content->DoNight();
    if (contentCopy_) contentCopy_->DoNight();
}

void BackGroundLine::PlayAnimation() {
    if (content) content->PlayAnimation();
    if (contentCopy_) contentCopy_->PlayAnimation();
}

}  // namespace app
