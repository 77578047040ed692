/*
 * Owns a scene's objects and carries them through creation, moves between scenes, frame updates
 * and teardown. Each object stores its slot in the owning list, so every operation that moves or
 * removes objects has to keep slots, the live count and the root list in agreement. Teardown runs
 * all hooks first and frees memory last, so hooks can still reach other objects of the dying
 * trees. The frame passes use index loops because hooks may change the lists under them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/di/DiContainer.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Pre-order: an object, then its children in sibling order.
void CollectTree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto* c : o.GetTransform().Children()) CollectTree(c->GetGameObject(), out);
}

}  // namespace

Scene::Scene(SceneManager& manager, std::string name) : manager_(&manager), name_(std::move(name)) {}

Scene::~Scene() {
    // Skipped when DestroyAll has already emptied the list, so teardown does not run twice.
    if (!objects_.empty()) {
        BeginUnload();
        DestroyAll();
    }
    // The container goes after the objects that were injected from it.
    container_.reset();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    // A parent decides the owner: the child goes into the parent's scene even if this is called on
    // another one.
    Scene* owner = parent ? &parent->GetGameObject().GetScene() : this;
    auto object = std::make_unique<GameObject>(*owner, std::move(name));
    GameObject& ref = *object;
    ref.slot_ = owner->objects_.size();
    owner->objects_.push_back(std::move(object));
    ++owner->liveObjects_;
    if (parent) {
        ref.transform_.parent_ = parent;
        parent->children_.push_back(&ref.transform_);
        // Written directly, as there are no components yet whose hooks would need to run.
        ref.activeInHierarchy_ = parent->GetGameObject().ActiveInHierarchy();
    } else {
        owner->roots_.push_back(&ref.transform_);
    }
    return ref;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto* t : roots_) out.push_back(&t->GetGameObject());
    return out;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    // For "menu/list/item", slash is 4: roots named "menu" are tried in turn, each asked to find
    // "list/item". A root without that path does not end the search, as a later one may share its
    // name.
    if (slash != std::string_view::npos) {
        auto first = nameOrPath.substr(0, slash);
        for (auto* r : roots_) {
            if (r->GetGameObject().Name() != first || r->GetGameObject().IsDestroying()) continue;
            if (auto* t = r->Find(nameOrPath.substr(slash + 1))) return &t->GetGameObject();
        }
        return nullptr;
    }
    // A plain name matches at any depth, inactive objects included; null slots left by moved
    // objects are skipped.
    for (auto& o : objects_) {
        if (o && !o->IsDestroying() && o->Name() == nameOrPath) return o.get();
    }
    return nullptr;
}

void Scene::AddRoot(GameObject* o) { roots_.push_back(&o->transform_); }

void Scene::RemoveRoot(GameObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), &o->transform_), roots_.end()); }

void Scene::SetRootIndex(GameObject* o, size_t index) {
    RemoveRoot(o);
    // Clamped after the removal: with three roots, index 9 becomes 2, the end of the remaining
    // two.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<long>(index), &o->transform_);
}

// Moves ownership only; parent links and root lists are left alone. Source slots become null
// instead of being erased, so the slots of the objects that stay remain correct.
void Scene::MoveObjectTree(GameObject& root, Scene& target) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        Scene& from = *o->scene_;
        auto owned = std::move(from.objects_[o->slot_]);
        --from.liveObjects_;
        o->scene_ = &target;
        o->slot_ = target.objects_.size();
        target.objects_.push_back(std::move(owned));
        ++target.liveObjects_;
    }
}

void Scene::BeginUnload() {
    // Set before the cancel, so code reacting to it already sees the scene as unloading.
    unloading_ = true;
    lifetime_.Cancel();
}

void Scene::DestroyAll() {
    // Copied because DestroyTreesNow edits roots_.
    std::vector<GameObject*> roots;
    for (auto* t : roots_) roots.push_back(&t->GetGameObject());
    DestroyTreesNow(roots);
    objects_.clear();
    roots_.clear();
    liveObjects_ = 0;
}

// The roots must be separate trees: an object reached through two of them would be used again
// after its slot had freed it.
void Scene::DestroyTreesNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> all;
    for (auto* r : roots) CollectTree(*r, all);
    for (auto* o : all) {
        o->dying_ = true;
        o->destroying_ = true;
    }
    // Every OnDisable in all the trees runs before the first OnDestroy.
    for (auto* o : all) {
        for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->CallDisable();
    }
    for (auto* o : all) {
        for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->CallDestroy();
    }
    // Hooks may have created objects under a dying parent; they go with it.
    all.clear();
    for (auto* r : roots) CollectTree(*r, all);
    std::vector<Scene*> touched;
    for (auto* r : roots) {
        Transform& t = r->transform_;
        if (t.parent_) {
            t.DetachFromParent();
        } else {
            r->dying_ = true;
        }
    }
    for (auto* o : all) {
        Scene& s = *o->scene_;
        if (std::find(touched.begin(), touched.end(), &s) == touched.end()) touched.push_back(&s);
    }
    // Must come before the objects are freed, since the test reads dying_ through each transform.
    for (Scene* s : touched) {
        s->roots_.erase(std::remove_if(s->roots_.begin(), s->roots_.end(),
                                       [](Transform* t) { return t->GetGameObject().dying_; }),
                        s->roots_.end());
    }
    for (auto* o : all) {
        Scene& s = *o->scene_;
        --s.liveObjects_;
        // Only empties the slot; erasing here would shift the slots still to be used by this loop.
        s.objects_[o->slot_].reset();
    }
    // Compact the owners and renumber their slots.
    for (Scene* s : touched) {
        auto& v = s->objects_;
        // Keeps creation order: after slot 1 of four is freed, the objects in slots 2 and 3 move
        // to 1 and 2.
        v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
        for (size_t i = 0; i < v.size(); ++i) v[i]->slot_ = i;
    }
}

template <typename Visit>
void Scene::ForEachRunningComponent(Visit visit) {
    // Index loops over the sizes at the start: what hooks add this frame waits for the next one.
    size_t n = objects_.size();
    // The second bound covers lists that shrink while hooks run.
    for (size_t i = 0; i < n && i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || !o->activeInHierarchy_) continue;
        size_t m = o->components_.size();
        for (size_t j = 0; j < m && j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c->destroyed_ || !c->enabled_ || !c->awoken_ || c->pendingConstruction_) continue;
            visit(*o, *c);
            // The hook may have deactivated its own object, so its remaining components are
            // skipped.
            if (!o->activeInHierarchy_) break;
        }
    }
}

void Scene::UpdateComponents() {
    ForEachRunningComponent([](GameObject& o, Component& c) {
        if (!c.started_) {
            c.CallStart();
            // Start may have disabled or deactivated the component, which then gets no Update this
            // frame.
            if (c.destroyed_ || !c.enabled_ || !o.ActiveInHierarchy()) return;
        }
        c.CallUpdate();
    });
}

void Scene::LateUpdateComponents() {
    ForEachRunningComponent([](GameObject&, Component& c) {
        // A component woken during the update pass may not have started yet; its LateUpdate waits
        // until Start has run.
        if (c.started_) c.CallLateUpdate();
    });
}

}  // namespace engine
