/*
 * Shows what one animal wants and plays its reaction to food. SetRequest stores the food and puts
 * its picture in the cloud, IsInside tests where an item lies, and the reactions all go through
 * PlayAnimation, which runs a one-shot on track 0 and then an idle loop.
 */
#include "MiniGames/FeedTheAnimals/Animal.h"

#include <exception>

#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/RendererTweens.h"

namespace app::feed_animals {

engine::Task<> Animal::Setup() {
    for (auto* renderer : {requestSpriteRenderer, cloud}) {
        if (!renderer) continue;
        auto fade = engine::FadeTo(*renderer, 1.0f, CloudFadeDuration);
        fade.SetLink(GetGameObject());
    }
    // The fades run on their own, so one wait of the same 0.4 seconds covers both.
    co_await engine::Delay(CloudFadeDuration, DestroyToken());
}

void Animal::SetRequest(const FoodData& data) {
    // Stored before the picture is loaded, so a picture that fails to load still leaves a request
    // that can be fed.
    currentRequest_ = data.Type;
    asking_ = true;
    if (!requestSpriteRenderer) return;
    try {
        requestSpriteRenderer->SetSprite(engine::Sprite::Load(data.Sprite));
    } catch (const std::exception& e) {
        engine::Log::Warning("The request picture {} cannot be shown: {}", data.Sprite, e.what());
    }
}

bool Animal::IsInside(const FoodItem& item) const {
    if (!trigger) return false;
    engine::Rect box = trigger->Bounds();
    engine::Vector3 p = item.GetTransform().Position();
    return p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height;
}

void Animal::PlayEat() {
    asking_ = false;
    if (requestSpriteRenderer) requestSpriteRenderer->SetSprite(engine::Sprite{});
    PlayAnimation(eatAnim);
}

void Animal::PlayAnimation(const std::string& anim) {
    std::uint32_t id = ++playId_;
    if (!skeletonAnimation || !skeletonAnimation->HasData()) return;
    auto entry = skeletonAnimation->SetAnimation(0, anim, false);
    if (!entry) return;
    // The handler holds a guarded reference and its own number. If eating is 1 and a sad animation
    // then becomes 2, the end of 1 finds playId_ at 2 and starts no idle.
    engine::Ref<Animal> self(this);
    oneShotDone_.Reset();
    oneShot_ = entry;
    oneShotDone_ = entry->OnComplete.Subscribe([self, id](engine::TrackEntry&) {
        Animal* animal = self.Get();
        if (!animal || animal->playId_ != id || !animal->skeletonAnimation) return;
        bool plain = animal->random_ ? animal->random_->Value() > 0.5f : true;
        animal->skeletonAnimation->SetAnimation(0, plain ? animal->idleAnim : animal->idleBlinkingAnim, true);
    });
}

}  // namespace app::feed_animals
