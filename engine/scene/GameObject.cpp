/*
 * Keeps each object's effective active state in step with its own flag and its parent's, and turns
 * changes of that state into component hooks. A new component either waits for the scene manager
 * while a scene is being constructed, or is injected and woken on the spot. Destruction here only
 * marks the tree and queues its root.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void GameObject::HierarchyChanged() { UpdateActiveInHierarchy(); }

void GameObject::UpdateActiveInHierarchy() {
    Transform* parent = transform_.Parent();
    bool now = activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
    // An unchanged result stops the walk: switching on a child of an inactive parent leaves it
    // inactive, and nothing below is visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->pendingConstruction_ || c->destroyed_) continue;
        if (now) {
            c->CallAwake();
            // Awake may have deactivated this object, so the state is read again.
            if (activeInHierarchy_) c->CallEnable();
        } else {
            c->CallDisable();
        }
    }
    // Iterates over a copy, since hooks run below may change the child list.
    auto children = transform_.Children();
    for (auto* child : children) child->GetGameObject().UpdateActiveInHierarchy();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set first, because the hooks and the Guard log reach the object through owner_.
    c->owner_ = this;
    components_.push_back(std::move(component));
    SceneManager& manager = scene_->Manager();
    if (manager.Constructing()) {
        c->pendingConstruction_ = true;
        manager.Register(*c);
        return;
    }
    // Added at run time: injected at once from the scene's container, like a built one.
    if (c->inject_ && scene_->Container()) c->inject_(*c, *scene_->Container());
    if (activeInHierarchy_) {
        c->CallAwake();
        if (activeInHierarchy_ && !c->destroyed_) c->CallEnable();
    }
}

void GameObject::Destroy() {
    // destroyRoot_ keeps the object from being queued twice.
    if (destroyRoot_) return;
    destroyRoot_ = true;
    // Children read as destroying at once; the whole tree goes at the end of the frame.
    struct Mark {
        static void Tree(GameObject& o) {
            o.destroying_ = true;
            for (auto* c : o.transform_.Children()) Tree(c->GetGameObject());
        }
    };
    Mark::Tree(*this);
    scene_->Manager().markedObjects_.push_back(this);
}

GameObject& GameObject::CreateChild(std::string name) { return scene_->CreateObject(std::move(name), &transform_); }

}  // namespace engine
