/*
 * Queues scene loads and unloads and carries them out in the Events phase, drives component hooks
 * in Update and LateUpdate, and deletes marked objects and components at EndOfFrame. A request
 * becomes an Operation with a completion source, which ProcessOperations settles with a result or
 * an exception for the awaiting task. Scenes are built inside a ConstructionScope, whose end
 * injects the new components and then wakes them. The persistent scene is kept apart from scenes_,
 * so Single loads and lookups by scene name do not touch it.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneCatalog.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
    phases_.push_back(runtime_.AddPhaseCallback(FramePhase::Events, 100, [this] { ProcessOperations(); }));
    phases_.push_back(runtime_.AddPhaseCallback(FramePhase::Update, 0, [this] { RunUpdate(); }));
    phases_.push_back(runtime_.AddPhaseCallback(FramePhase::LateUpdate, 0, [this] { RunLateUpdate(); }));
    phases_.push_back(runtime_.AddPhaseCallback(FramePhase::EndOfFrame, 0, [this] { RunEndOfFrame(); }));
}

// The callbacks capture this, so they are removed first. The persistent scene is torn down after
// the others, so their components can still reach persistent objects while being destroyed.
// Requests still queued, including ones made during the teardown, are cancelled last so their
// tasks do not wait forever.
SceneManager::~SceneManager() {
    for (auto id : phases_) runtime_.RemovePhaseCallback(id);
    markedObjects_.clear();
    markedComponents_.clear();
    while (!scenes_.empty()) DoUnload(*scenes_.back());
    if (persistent_) {
        persistent_->BeginUnload();
        persistent_->DestroyAll();
        persistent_.reset();
    }
    for (auto& op : operations_) op.done->TrySetCanceled();
}

Task<> SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    auto done = std::make_shared<CompletionSource<>>();
    operations_.push_back(Operation{Operation::Kind::Load, std::move(name), mode, done});
    co_await done->Wait();
}

Task<> SceneManager::UnloadScene(std::string name) {
    // Requests run in order, so unloading a scene whose load is still queued is legal. The check
    // is repeated when the operation runs: with two unloads queued for one loaded scene, both pass
    // here and the second fails in ProcessOperations.
    bool pendingLoad = std::any_of(operations_.begin(), operations_.end(), [&](const Operation& op) {
        return op.kind == Operation::Kind::Load && op.name == name;
    });
    if (!IsLoaded(name) && !pendingLoad) throw std::invalid_argument("Scene \"" + name + "\" is not loaded");
    auto done = std::make_shared<CompletionSource<>>();
    operations_.push_back(Operation{Operation::Kind::Unload, std::move(name), LoadSceneMode::Additive, done});
    co_await done->Wait();
}

Scene& SceneManager::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
    Scene& s = *scenes_.back();
    if (!active_) active_ = &s;
    return s;
}

Scene* SceneManager::GetScene(const std::string& name) const {
    for (auto& s : scenes_) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// Returns a copy, so a hook that creates a scene while RunUpdate walks the list does not disturb
// the walk. The persistent scene comes first and so updates first.
std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    if (persistent_) out.push_back(persistent_.get());
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene& SceneManager::PersistentScene() {
    if (!persistent_) persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    return *persistent_;
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
    Scene& target = PersistentScene();
    if (&root.GetScene() == &target) return;
    // Root lists hold parentless objects, so a child is first detached within its old scene,
    // keeping its world placement, and then moved like any other root.
    if (root.GetTransform().Parent()) root.GetTransform().SetParent(nullptr, true);
    root.GetScene().RemoveRoot(&root);
    root.GetScene().MoveObjectTree(root, target);
    target.AddRoot(&root);
}

GameObject* SceneManager::FindObject(std::string_view name) const {
    for (auto* s : AllScenes()) {
        if (auto* o = s->Find(name)) return o;
    }
    return nullptr;
}

void SceneManager::ProcessOperations() {
    // Only what was asked before this frame: a request made while these run waits for the next frame.
    std::deque<Operation> batch;
    batch.swap(operations_);
    for (auto& op : batch) {
        try {
            if (op.kind == Operation::Kind::Load) {
                DoLoad(op);
            } else if (Scene* s = GetScene(op.name)) {
                DoUnload(*s);
            } else {
                throw std::invalid_argument("Scene \"" + op.name + "\" is not loaded");
            }
            op.done->TrySetResult();
        } catch (...) {
            // A failed operation reaches only its own task; the rest of the batch still runs.
            op.done->TrySetException(std::current_exception());
        }
    }
}

void SceneManager::DoLoad(const Operation& op) {
    const SceneDefinition* def = SceneCatalog::Current().Find(op.name);
    // Checked before anything is unloaded, so an unknown name leaves the current scenes in place.
    if (!def) throw std::invalid_argument("Unknown scene \"" + op.name + "\"");
    if (op.mode == LoadSceneMode::Single) {
        if (active_ && active_->Name() == op.name) return;  // already showing: not loaded again
        while (!scenes_.empty()) DoUnload(*scenes_.back());
    }
    scenes_.push_back(std::make_unique<Scene>(*this, op.name));
    Scene& scene = *scenes_.back();
    {
        // The container must be in place before this scope ends, because FinishConstruction falls
        // back to it for injection. Closing the block also puts Awake ahead of the Initialize
        // hooks below.
        ConstructionScope scope;
        if (def->build) def->build(scene);
        if (def->install || projectContainer_) {
            scene.SetContainer(std::make_shared<DiContainer>(projectContainer_));
            if (def->install) def->install(scene, *scene.Container());
        }
    }
    if (scene.Container()) scene.Container()->Initialize();
    if (op.mode == LoadSceneMode::Single || !active_) active_ = &scene;
    OnSceneLoaded.Raise(scene);
}

void SceneManager::DoUnload(Scene& scene) {
    std::string name = scene.Name();
    scene.BeginUnload();
    if (scene.Container()) scene.Container()->RunDisposeHooks();
    // Marks on objects of this scene die with it.
    markedObjects_.erase(std::remove_if(markedObjects_.begin(), markedObjects_.end(),
                                        [&](GameObject* o) { return &o->GetScene() == &scene; }),
                         markedObjects_.end());
    markedComponents_.erase(std::remove_if(markedComponents_.begin(), markedComponents_.end(),
                                           [&](Component* c) { return &c->GetGameObject().GetScene() == &scene; }),
                            markedComponents_.end());
    // Has to follow the two filters, which read through the marked pointers; a mark left behind
    // would make RunEndOfFrame follow a pointer to a destroyed object.
    scene.DestroyAll();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    // With scenes A, B, C and B active, this falls back to C, the last one added; the leaving
    // scene is already out of the list and cannot be chosen.
    if (active_ == owned.get()) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
    owned.reset();
    OnSceneUnloaded.Raise(name);
}

SceneManager::ConstructionScope::ConstructionScope(DiContainer* container)
    : manager_(SceneManager::Current()), previous_(manager_.constructionContainer_) {
    if (container) manager_.constructionContainer_ = container;
    ++manager_.constructionDepth_;
}

SceneManager::ConstructionScope::~ConstructionScope() {
    DiContainer* container = manager_.constructionContainer_;
    manager_.constructionContainer_ = previous_;
    if (--manager_.constructionDepth_ == 0) manager_.FinishConstruction(container);
}

void SceneManager::Register(Component& c) {
    pendingConstruction_.push_back(Ref<Component>(&c));
    // Remembered per component because injection waits for the outermost scope, by which time an
    // inner scope's container is no longer the current one.
    c.constructionContainer_ = constructionContainer_;
}

// Works in two passes, so that an Awake can rely on the injection pass being over for the whole
// batch. The list is moved out first: components registered by these callbacks go to a fresh list
// and not the one being walked.
void SceneManager::FinishConstruction(DiContainer*) {
    auto batch = std::move(pendingConstruction_);
    pendingConstruction_.clear();
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c) continue;
        c->pendingConstruction_ = false;
        DiContainer* from = c->constructionContainer_ ? c->constructionContainer_ : c->GetGameObject().GetScene().Container();
        c->constructionContainer_ = nullptr;
        if (c->inject_ && from) {
            try {
                c->inject_(*c, *from);
            } catch (const std::exception& e) {
                Log::Error("Injecting {} on \"{}\" failed: {}", c->TypeName(), c->Name(), e.what());
            }
        }
    }
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c || c->destroyed_ || !c->GetGameObject().ActiveInHierarchy()) continue;
        c->CallAwake();
        // Awake may have deactivated the object, so activity is tested again before OnEnable.
        if (c->GetGameObject().ActiveInHierarchy()) c->CallEnable();
    }
}

void SceneManager::RunUpdate() {
    for (auto* s : AllScenes()) s->UpdateComponents();
}

void SceneManager::RunLateUpdate() {
    for (auto* s : AllScenes()) s->LateUpdateComponents();
}

void SceneManager::RunEndOfFrame() {
    if (markedObjects_.empty() && markedComponents_.empty()) return;
    // Taken out first, so marks made by the disable and destroy hooks below wait for the next end
    // of frame.
    auto objects = std::move(markedObjects_);
    markedObjects_.clear();
    auto components = std::move(markedComponents_);
    markedComponents_.clear();
    // Only the top of each marked tree; a marked child goes with its marked ancestor.
    std::vector<GameObject*> roots;
    for (auto* o : objects) {
        bool covered = false;
        for (Transform* p = o->GetTransform().Parent(); p && !covered; p = p->Parent()) {
            covered = p->GetGameObject().destroyRoot_;
        }
        if (!covered) roots.push_back(o);
    }
    for (auto* c : components) {
        // A component on an object that is being destroyed goes with that object's tree, so its
        // hooks are not run here as well.
        if (c->GetGameObject().IsDestroying() || c->IsDestroyed()) continue;
        c->CallDisable();
        c->CallDestroy();
        auto& list = c->GetGameObject().components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    if (!roots.empty()) roots.front()->GetScene().DestroyTreesNow(roots);
}

}  // namespace engine
