#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

// The pointer hand of tutorials and hints, on the hand object made by HelpHandFactory. `Active` means a
// sequence has the hand; setting it also shows or hides the object while it exists. Layer puts the hand's
// object and each sprite's object and renderer on the named layer (cameras draw by it; an unknown name
// throws std::invalid_argument). SortOrder and Alpha write every sprite and read the first. The base scale
// is the hand's resting scale, taken when it wakes: presses swell from it and a freed hand returns to it,
// so presses that overlap cannot make a reused hand grow.
class HelpHand final : public engine::Component {
public:
    explicit HelpHand(std::vector<engine::Ref<engine::SpriteRenderer>> sprites);

    bool Active() const { return active_; }
    void SetActive(bool active);
    void SetLayer(std::string_view layer);
    int SortOrder() const;
    void SetSortOrder(int order);
    float Alpha() const;
    void SetAlpha(float alpha);
    engine::Vector3 BaseScale() const { return baseScale_; }

    // False once the hand's object is destroyed or marked for destruction.
    bool Exists() const;

    // Raised with the hand when its object is destroyed.
    engine::Event<HelpHand&> OnDestroyed;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites_;
    bool active_ = false;
    engine::Vector3 baseScale_{1, 1, 1};
};

}  // namespace app
