#include "MiniGames/FeedTheAnimals/FoodItem.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app::feed_animals {

void FoodItem::ShowSprite(const std::string& key) {
    if (!spriteRenderer || key.empty()) return;
    try {
        spriteRenderer->SetSprite(engine::Sprite::Load(key));
    } catch (const std::exception& e) {
        engine::Log::Warning("{} has no picture: {}", Name(), e.what());
    }
}

void FoodItem::Setup(const FoodData& data) {
    data_ = &data;
    ShowSprite(data.Sprite);
}

void FoodItem::Bounce() {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(DragSortingOrder);
    KillTween();
    auto& t = GetTransform();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::ScaleTo(t, t.LocalScale() * 0.8f, 0.15f))
        .Append(engine::ScaleTo(t, 1.1f, 0.2f))
        .Append(engine::ScaleTo(t, RestScale, 0.18f));
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
}

engine::Task<> FoodItem::PlayRightAnimation() {
    KillTween();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::ScaleTo(GetTransform(), 0.5f, 0.3f).SetEase(engine::Ease::InQuad));
    if (spriteRenderer) sequence.Join(engine::FadeTo(*spriteRenderer, 0.0f, 0.3f));
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
    co_await sequence.Await(DestroyToken());
}

engine::Task<> FoodItem::PlayWrongAnimation() {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(RestSortingOrder);
    if (currentTween_.IsActive()) co_return;
    KillTween();
    std::string normal = data_ ? data_->Sprite : std::string();
    std::string wrong = data_ ? data_->WrongSprite : std::string();
    auto sequence = engine::Sequence::Create();
    sequence.InsertCallback(0.0f, [this, wrong] { ShowSprite(wrong); })
        .Insert(0.0f, engine::ShakePosition(GetTransform(), 0.3f, {0.2f, 0.0f, 0.0f}, 15, 90.0f, true))
        .AppendInterval(0.15f)
        .AppendCallback([this, normal] { ShowSprite(normal); });
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
    co_await sequence.Await(DestroyToken());
}

engine::Task<> FoodItem::JumpAway() {
    KillTween();
    auto& t = GetTransform();
    engine::Vector3 p = t.Position();
    engine::Vector3 left{-1.0f, 0.0f, 0.0f};
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::JumpTo(t, p + left * 4.8f, 1.5f, 1, 0.35f).SetEase(engine::Ease::OutQuad))
        .Append(engine::JumpTo(t, p + left * 12.0f, 0.8f, 1, 0.3f).SetEase(engine::Ease::InQuad))
        .Join(engine::RotateTo(t, 180.0f, 0.65f, engine::RotateMode::Beyond360));
    if (spriteRenderer) sequence.Join(engine::FadeTo(*spriteRenderer, 0.0f, 0.65f));
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
    co_await sequence.Await(DestroyToken());
}

void FoodItem::KillTween() {
    if (currentTween_.IsActive()) currentTween_.Kill(false);
}

void FoodItem::OnPointerDown(const engine::PointerEventData&) {
    if (block_) return;
    OnClick.Raise(*this);
}

}  // namespace app::feed_animals
