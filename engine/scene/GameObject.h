/*
 * Declares the scene node that owns its components and embeds its transform, with typed lookups
 * that walk components, descendants or ancestors. AddComponent builds the component, records how
 * to inject its concrete type, then passes it to AttachComponent, which decides when its hooks
 * run. The lookups skip destroyed components, which can stay in the list until they are freed.
 * Scene, SceneManager, Transform and Component are friends because they share the private
 * bookkeeping: slots, active state and destruction marks.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: a Transform, a tag and layer, an active flag and its components. Owned by its
// scene; hold a Ref<GameObject> anywhere else. Destroy() is deferred to the end of the frame.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    // Matches by dynamic_cast, so a base class or interface finds derived components; the first
    // one attached wins, and null means no match.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, since its descendants are
        // inactive as well.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* c : transform_.Children()) {
            if (auto* t = c->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        // Starts at this object itself and ignores active state on the way up.
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Marks this object and its children for destruction at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }

    // A new child object of this one.
    GameObject& CreateChild(std::string name);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Component;

    // Appends to one shared vector through the recursion, giving the same depth-first order as
    // GetComponentInChildren.
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* c : GetComponents<T>()) out.push_back(c);
        for (auto* ch : transform_.Children()) ch->GetGameObject().CollectInChildren<T>(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> component);
    void HierarchyChanged();
    void UpdateActiveInHierarchy();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // Held by value, so Transform pointers stay valid exactly as long as the object does.
    Transform transform_;
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and the parent's state; it changes through
    // UpdateActiveInHierarchy so that hooks fire, except when a new child copies its parent's
    // value.
    bool activeInHierarchy_ = true;
    // Set on the whole tree as soon as Destroy() is called, whereas destroyRoot_ marks just the
    // object it was called on.
    bool destroying_ = false;
    bool destroyRoot_ = false;
    // Set once teardown is running; the scene uses it to pick the entries to drop from its root
    // list.
    bool dying_ = false;
    // Index of this object in its scene's objects_, which lets the scene move or free it without a
    // search; it must be renumbered whenever that list is compacted.
    size_t slot_ = 0;
    // Held by pointer, so component addresses survive the vector growing while hooks add more.
    std::vector<std::unique_ptr<Component>> components_;
};

// Outside scene construction, Awake and OnEnable may run before this returns, so values the caller
// sets on the returned reference come too late for them.
template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    if constexpr (requires { typename T::ConstructInject; }) {
        // T is known only here, so the cast is captured in a plain function that AttachComponent
        // can call through a Component reference. Types without a ConstructInject member type keep
        // a null inject_.
        ref.inject_ = [](Component& c, DiContainer& container) { container.Inject(static_cast<T&>(c)); };
    }
    AttachComponent(std::move(owned));
    return ref;
}

// Defined here because it needs the complete GameObject, which Component.h only forward-declares.
template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
