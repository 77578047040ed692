/*
 * Checks the life cycle of scenes: the order of component hooks, delayed destruction, loading and
 * unloading, transforms, templates and injected services. Most tests let components and services
 * write into one shared list of strings and compare it with the expected order. Some hooks run at
 * once, as on SetActive, while Start, Update, destruction and scene loads wait for host.RunFrames,
 * so where a test runs its frames is part of what it checks. Scenes and templates are registered
 * by name before they are asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/tasks/Delay.h"
#include "engine/testing/TestHost.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Writes its hooks to a list it does not own, which must outlive the component.
class Recorder : public Component {
public:
    explicit Recorder(Trace* trace, std::string id) : trace_(trace), id_(std::move(id)) {}
    std::function<void()> onUpdate;

protected:
    void Awake() override { trace_->push_back(id_ + ".Awake"); }
    void OnEnable() override { trace_->push_back(id_ + ".OnEnable"); }
    void Start() override { trace_->push_back(id_ + ".Start"); }
    void Update() override {
        // Only the first update is recorded, so running more frames does not lengthen the trace.
        if (updates_++ == 0) trace_->push_back(id_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { trace_->push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { trace_->push_back(id_ + ".OnDestroy"); }

private:
    Trace* trace_;
    std::string id_;
    int updates_ = 0;
};

// Members are built in the order they are declared, so the host exists by the time the current
// scene manager is asked for.
struct SceneFixture : ::testing::Test {
    Trace trace;  // before the host: hooks still record while it shuts down
    TestHost host;
    SceneManager& scenes = SceneManager::Current();
};

}  // namespace

TEST_F(SceneFixture, HooksForTreeCreatedActiveAndInactive) {
    Scene& scene = scenes.CreateScene("Test");
    {
        // While this scope is open, hooks are held back. They run at its closing brace, when the
        // tree is complete.
        SceneManager::ConstructionScope build;
        GameObject& parent = scene.CreateObject("parent");
        parent.AddComponent<Recorder>(&trace, "p");
        GameObject& child = parent.CreateChild("child");
        child.AddComponent<Recorder>(&trace, "c");
        GameObject& hidden = scene.CreateObject("hidden");
        // Deactivated before its component is added, so closing the scope does not wake it. Its
        // Awake waits for the first activation further down.
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>(&trace, "h");
        EXPECT_TRUE(trace.empty());  // nothing runs while the tree is being built
    }
    // The order goes down the tree: a parent is awake and enabled before its child's Awake runs.
    EXPECT_EQ(trace, (Trace{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    trace.clear();
    host.RunFrames(1);
    // Start comes right before the same component's first Update. A child's Start therefore runs
    // after its parent has already updated once.
    EXPECT_EQ(trace, (Trace{"p.Start", "p.Update", "c.Start", "c.Update"}));
    trace.clear();
    // No frame is run here: switching the parent off reaches the child at once.
    scene.Find("parent")->SetActive(false);
    EXPECT_EQ(trace, (Trace{"p.OnDisable", "c.OnDisable"}));
    trace.clear();
    scene.Find("hidden")->SetActive(true);
    EXPECT_EQ(trace, (Trace{"h.Awake", "h.OnEnable"}));
    trace.clear();
    // Added at run time to an active object: Awake and OnEnable at once, Start before its first update.
    scene.Find("hidden")->AddComponent<Recorder>(&trace, "late");
    EXPECT_EQ(trace, (Trace{"late.Awake", "late.OnEnable"}));
}

TEST_F(SceneFixture, DestroyDuringUpdateIsDeferredAndRefReadsNullAfter) {
    Scene& scene = scenes.CreateScene("Test");
    GameObject& victim = scene.CreateObject("victim");
    auto& rec = victim.AddComponent<Recorder>(&trace, "v");
    victim.CreateChild("kid").AddComponent<Recorder>(&trace, "k");
    // The references do not keep their targets alive; they turn false once the objects are gone.
    Ref<GameObject> ref = victim;
    Ref<Recorder> recRef = rec;
    bool stillThereInFrame = false;
    rec.onUpdate = [&] {
        victim.Destroy();
        // Inside the update the object is only marked, so the reference still holds and
        // IsDestroying is already true.
        stillThereInFrame = static_cast<bool>(ref) && victim.IsDestroying();
        rec.onUpdate = nullptr;
    };
    // Taken before the frame, so it can still be asked after the component itself no longer
    // exists.
    auto token = rec.DestroyToken();
    host.RunFrames(1);
    EXPECT_TRUE(stillThereInFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recRef);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(scene.ObjectCount(), 0u);
    // Only the last four entries matter here. The whole tree is disabled before anything in it is
    // destroyed, with the parent ahead of the child both times.
    Trace tail(trace.end() - 4, trace.end());
    EXPECT_EQ(tail, (Trace{"v.OnDisable", "k.OnDisable", "v.OnDestroy", "k.OnDestroy"}));
}

namespace {
// Shows which comes first when a scene goes: the cancelling of its token or OnDestroy. The
// registration is kept as a member so that the callback stays registered while the component
// lives.
class TokenWatcher : public Component {
public:
    TokenWatcher(Trace* t) : trace_(t) {}
    void Watch(CancellationToken token) {
        reg_ = token.Register([this] { trace_->push_back("scene token cancelled"); });
    }

protected:
    void OnDestroy() override { trace_->push_back("OnDestroy"); }

private:
    Trace* trace_;
    CancellationRegistration reg_;
};
}  // namespace

TEST_F(SceneFixture, LoadsUnloadsAndTheActiveScene) {
    auto& catalog = SceneCatalog::Current();
    // An entry holds a function that builds the scene and one that fills its container; either may
    // be null.
    catalog.Register("A", {[&](Scene& s) {
                               s.CreateObject("a").AddComponent<TokenWatcher>(&trace).Watch(s.LifetimeToken());
                           },
                           nullptr});
    catalog.Register("B", {[](Scene& s) { s.CreateObject("b"); }, nullptr});
    catalog.Register("Overlay", {[](Scene& s) { s.CreateObject("overlay"); }, nullptr});

    auto loadA = scenes.LoadScene("A");
    EXPECT_FALSE(loadA.IsCompleted());  // never in the same frame
    host.RunFrames(1);
    ASSERT_TRUE(loadA.IsCompleted());
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "A");

    // A kept object survives the single load below.
    GameObject& keeper = scenes.GetActiveScene()->CreateObject("keeper");
    // Takes the object out of the fate of its scene, so it must still be found by name after A has
    // been unloaded.
    scenes.DontDestroyOnLoad(keeper);

    auto overlay = scenes.LoadScene("Overlay", LoadSceneMode::Additive);
    host.RunFrames(1);
    EXPECT_TRUE(scenes.IsLoaded("Overlay"));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "A");  // additive loads leave the active scene

    // Asking for the active scene completes without rebuilding it. A rebuild would have cancelled
    // the old token and put entries in the trace.
    auto again = scenes.LoadScene("A");
    host.RunFrames(1);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(trace.empty());  // the active scene is not loaded again

    // A load without a mode replaces everything that is loaded, the overlay included. The old
    // scene's token is cancelled before its objects are destroyed.
    auto loadB = scenes.LoadScene("B");
    host.RunFrames(1);
    EXPECT_EQ(trace, (Trace{"scene token cancelled", "OnDestroy"}));
    EXPECT_FALSE(scenes.IsLoaded("A"));
    EXPECT_FALSE(scenes.IsLoaded("Overlay"));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "B");
    EXPECT_NE(scenes.FindObject("keeper"), nullptr);

    // Unloading a scene that is not loaded fails without a frame, while the unknown name below is
    // given one first. Both errors come out through GetResult.
    EXPECT_THROW(scenes.UnloadScene("A").GetResult(), std::invalid_argument);
    auto unknown = scenes.LoadScene("Nope");
    host.RunFrames(1);
    EXPECT_THROW(unknown.GetResult(), std::invalid_argument);
    auto unloadB = scenes.UnloadScene("B");
    host.RunFrames(1);
    EXPECT_NO_THROW(unloadB.GetResult());
    // With the last scene gone there is no active one, so callers have to expect null.
    EXPECT_EQ(scenes.GetActiveScene(), nullptr);
}

TEST_F(SceneFixture, SceneLifetimeTokenEndsWaitsBeforeObjectsGo) {
    auto& catalog = SceneCatalog::Current();
    catalog.Register("A", {[](Scene& s) { s.CreateObject("a"); }, nullptr});
    catalog.Register("B", {nullptr, nullptr});
    auto load = scenes.LoadScene("A");
    host.RunFrames(1);
    int after = 0;
    bool objectAliveAtCancel = false;
    // The state comes in as parameters, which are copied into the coroutine's frame. Captures
    // would stay in the lambda object and tie the task to its lifetime.
    auto waiter = [](CancellationToken token, int* after, bool* alive) -> Task<> {
        try {
            // The wait is far longer than the single frame run below, so cancellation is what ends
            // it, and the line after it is never reached.
            co_await Delay(100.0, token);
            ++*after;
        } catch (const OperationCanceled&) {
            *alive = SceneManager::Current().FindObject("a") != nullptr;
            // Passing the exception on ends the task as cancelled, which still counts as
            // completed.
            throw;
        }
    };
    auto t = waiter(scenes.GetActiveScene()->LifetimeToken(), &after, &objectAliveAtCancel);
    auto loadB = scenes.LoadScene("B");
    host.RunFrames(1);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(objectAliveAtCancel);
}

TEST_F(SceneFixture, TransformsComposeAndReparentKeepsWorld) {
    Scene& scene = scenes.CreateScene("T");
    GameObject& parent = scene.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 1});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({1, 0, 0.5f});
    // The child's offset (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // (10, 0), which gives (10, 2). Depth adds up as 1 + 0.5.
    Vector3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 1.5, 1e-4);
    // Without a parent the child becomes a second root. The flag keeps its place in the world, so
    // the scale of 2 it had from its parent must now be its own.
    child.GetTransform().SetParent(nullptr, true);
    Vector3 q = child.GetTransform().Position();
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.y, 2, 1e-4);
    EXPECT_NEAR(child.GetTransform().LossyScale().x, 2, 1e-4);
    EXPECT_EQ(scene.RootObjects().size(), 2u);
    EXPECT_EQ(scene.Find("child"), &child);
}

TEST_F(SceneFixture, TemplatesInstantiateByKeyAndUnknownKeyNamesIt) {
    Scene& scene = scenes.CreateScene("T");
    auto& templates = TemplateCatalog::Current();
    templates.Register("Button", [&](Scene& s, Transform* parent) -> GameObject& {
        GameObject& o = s.CreateObject("Button", parent);
        o.AddComponent<Recorder>(&trace, "b");
        // The test opens no construction scope, so it is Instantiate that holds the hooks back
        // until the builder returns.
        EXPECT_TRUE(trace.empty());
        return o;
    });
    GameObject& made = templates.Instantiate("Button", scene);
    EXPECT_EQ(made.Name(), "Button");
    EXPECT_EQ(trace, (Trace{"b.Awake", "b.OnEnable"}));
    try {
        templates.Instantiate("Missing", scene);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Missing"), std::string::npos);
    }
}

namespace {
struct ProjectService {
    int value = 42;
};
// A service that depends on another from the project container. Its trace is set from outside
// after construction and must be there before Initialize or any component uses it.
struct SceneService : IInitializable, IDisposable {
    using Interfaces = Types<IInitializable, IDisposable>;
    using Inject = Deps<ProjectService>;
    SceneService(ProjectService& p) : project(&p) {}
    void Initialize() override { trace->push_back("service.Initialize"); }
    void Dispose() override { trace->push_back("service.Dispose"); }
    ProjectService* project;
    Trace* trace = nullptr;
};
// Receives its service through Construct, which has to run before Awake, because Awake already
// reads through the pointer.
class Injected : public Component {
public:
    using ConstructInject = Deps<SceneService>;
    void Construct(SceneService& s) {
        service = &s;
        s.trace->push_back("component.Construct");
    }
    SceneService* service = nullptr;

protected:
    void Awake() override { service->trace->push_back(service ? "component.Awake" : "Awake without service"); }
    // Reads through the service to the project's value, so both must still exist after the service
    // has been disposed.
    void OnDestroy() override { service->trace->push_back("component.OnDestroy " + std::to_string(service->project->value)); }
};
}  // namespace

TEST_F(SceneFixture, SceneContainerInjectsBeforeAwakeAndDisposesBeforeObjectsGo) {
    DiContainer project;
    project.BindSingle<ProjectService>();
    // The manager is given a plain pointer to a local container, so it is set back to null at the
    // end, before the container goes out of scope.
    scenes.SetProjectContainer(&project);
    SceneCatalog::Current().Register(
        "Game", {[](Scene& s) { s.CreateObject("thing").AddComponent<Injected>(); },
                 [this](Scene&, DiContainer& c) {
                     c.BindInterfacesAndSelf<SceneService>();
                     // Resolving here creates the service early enough to receive its trace. The
                     // component must later be given this same instance, as a new one would have
                     // no trace.
                     c.Resolve<SceneService>().trace = &trace;
                 }});
    SceneCatalog::Current().Register("Empty", {nullptr, nullptr});
    auto load = scenes.LoadScene("Game");
    host.RunFrames(1);
    // The service's Initialize comes after the component's Awake, so Awake may hold the service
    // but cannot count on it being initialised.
    EXPECT_EQ(trace, (Trace{"component.Construct", "component.Awake", "service.Initialize"}));
    trace.clear();
    auto next = scenes.LoadScene("Empty");
    host.RunFrames(1);
    // Services are disposed while the scene's objects still exist, and OnDestroy runs afterwards.
    EXPECT_EQ(trace, (Trace{"service.Dispose", "component.OnDestroy 42"}));
    scenes.SetProjectContainer(nullptr);
}
