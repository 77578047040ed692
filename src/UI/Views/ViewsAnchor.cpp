/*
 * Keeps the anchors in a list with the newest at the back: setting one prunes and appends, while
 * reading scans from the back and leaves the list unchanged.
 */
#include "UI/Views/ViewsAnchor.h"

#include <algorithm>

namespace app {

void ViewsAnchor::SetAnchor(engine::Transform& anchor) {
    engine::GameObject* object = &anchor.GetGameObject();
    std::erase_if(anchors_, [object](const engine::Ref<engine::GameObject>& a) { return !a || a.Get() == object; });
    anchors_.emplace_back(object);
}

engine::Transform* ViewsAnchor::Anchor() const {
    for (auto it = anchors_.rbegin(); it != anchors_.rend(); ++it) {
        if (engine::GameObject* o = it->Get(); o && !o->IsDestroying()) return &o->GetTransform();
    }
    return nullptr;
}

}  // namespace app
