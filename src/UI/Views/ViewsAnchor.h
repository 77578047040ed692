#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace app {

// Where views are instantiated: the anchor of the scene that set it last. Anchors are held weakly and
// remembered in order, so when the scene of the latest anchor goes (a mini-game over a cartoon, say) the
// anchor falls back to the latest one still alive instead of pointing into an unloaded scene.
class ViewsAnchor {
public:
    // Makes `anchor` current; setting an anchor again brings it back on top.
    void SetAnchor(engine::Transform& anchor);
    // The current anchor, or null while no live scene has set one.
    engine::Transform* Anchor() const;

private:
    std::vector<engine::Ref<engine::GameObject>> anchors_;
};

}  // namespace app
