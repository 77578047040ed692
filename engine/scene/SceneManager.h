#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

namespace engine {

class DiContainer;

// Loads and unloads scenes and runs their components' frame hooks. Loads and unloads are queued and carried
// out at the start of a later frame, in request order; their tasks complete then. A Single load unloads every
// loaded scene first (objects marked persistent stay); asking for the scene that is already active does
// nothing. Unloading a scene: its lifetime token is cancelled, its container disposed, then its objects go.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current() { return Runtime::Current().Service<SceneManager>(); }

    // Completes once the scene is built; fails with std::invalid_argument for a name the catalog lacks.
    Task<> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Fails with std::invalid_argument when no scene of that name is loaded.
    Task<> UnloadScene(std::string name);

    // An empty scene created at once (for tests and scenes built by code).
    Scene& CreateScene(std::string name);

    Scene* GetActiveScene() const { return active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    bool IsLoaded(const std::string& name) const { return GetScene(name) != nullptr; }
    Scene* GetScene(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;

    // Objects that survive Single loads live in this scene.
    Scene& PersistentScene();
    void DontDestroyOnLoad(GameObject& root);

    // The first live object of this name in any loaded scene.
    GameObject* FindObject(std::string_view name) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* s : AllScenes()) {
            if (auto* c = s->FindObjectOfType<T>(includeInactive)) return c;
        }
        return nullptr;
    }

    Event<Scene&> OnSceneLoaded;
    Event<const std::string&> OnSceneUnloaded;

    // The project scope: every loaded scene gets a child container of it, filled by the scene definition's
    // installer after its objects are built and before their Awake; the scene container's Initialize hooks
    // run once the objects are awake, its Dispose hooks when the scene starts to unload.
    void SetProjectContainer(DiContainer* container) { projectContainer_ = container; }
    DiContainer* ProjectContainer() const { return projectContainer_; }

    // While one lives, new components wait: when the outermost scope ends, each is injected (from
    // `container`, else its scene's container) and then gets Awake and OnEnable, in creation order.
    class ConstructionScope {
    public:
        explicit ConstructionScope(DiContainer* container = nullptr);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        SceneManager& manager_;
        DiContainer* previous_;
    };
    bool Constructing() const { return constructionDepth_ > 0; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Component;

    struct Operation {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<CompletionSource<>> done;
    };

    std::vector<Scene*> AllScenes() const;
    void ProcessOperations();
    void DoLoad(const Operation& op);
    void DoUnload(Scene& scene);
    void Register(Component& c);
    void FinishConstruction(DiContainer* container);
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrame();

    Runtime& runtime_;
    std::vector<Runtime::PhaseId> phases_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::deque<Operation> operations_;
    DiContainer* projectContainer_ = nullptr;
    int constructionDepth_ = 0;
    DiContainer* constructionContainer_ = nullptr;
    std::vector<Ref<Component>> pendingConstruction_;
    std::vector<GameObject*> markedObjects_;
    std::vector<Component*> markedComponents_;
};

}  // namespace engine
