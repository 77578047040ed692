#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tasks/CancellationToken.h"

namespace engine {

class DiContainer;
class SceneManager;

// A loaded scene: owns its objects (in creation order) and keeps its root objects in sibling order. Its
// lifetime token is cancelled when it starts to unload, before any of its objects goes; tie every wait a
// scene object or scene service starts to it.
class Scene {
public:
    Scene(SceneManager& manager, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    SceneManager& Manager() const { return *manager_; }
    bool IsUnloading() const { return unloading_; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    const std::vector<Transform*>& RootTransforms() const { return roots_; }
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return liveObjects_; }

    // The first object with this name (creation order); "a/b" walks a path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!o || o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
            if (auto* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!o || o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
            for (auto* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }

    CancellationToken LifetimeToken() const { return lifetime_.Token(); }

    // The scene's dependency container (a child of the project container), when it has one.
    DiContainer* Container() const { return container_.get(); }
    void SetContainer(std::shared_ptr<DiContainer> container) { container_ = std::move(container); }

private:
    friend class SceneManager;
    friend class Transform;
    friend class GameObject;

    void AddRoot(GameObject* o);
    void RemoveRoot(GameObject* o);
    void SetRootIndex(GameObject* o, size_t index);
    void MoveObjectTree(GameObject& root, Scene& target);
    void DestroyTreesNow(const std::vector<GameObject*>& roots);
    void BeginUnload();
    void DestroyAll();
    template <typename Visit>
    void ForEachRunningComponent(Visit visit);
    void UpdateComponents();
    void LateUpdateComponents();

    SceneManager* manager_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    size_t liveObjects_ = 0;
    CancellationTokenSource lifetime_;
    std::shared_ptr<DiContainer> container_;
    bool unloading_ = false;
};

}  // namespace engine
