/*
 * Exercises the dependency container from binding to disposal. Small types declare what they need
 * in Inject and what they offer in Interfaces; the container reads both to build objects, share
 * singles and collect lists. Many of these types write to a shared Journal, so a test can compare
 * the exact order of making, hooks and freeing. Later tests put a child container on a parent to
 * show which scope an object is made in, and end with injection into existing objects and with
 * cycles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"

using engine::Deps;
using engine::DiContainer;
using engine::DiError;
using engine::Types;
using ::testing::HasSubstr;

namespace di_test {

// Shared record of what the bound objects did, in order.
struct Journal {
    // Lines are added in the order things happen, so comparing the whole list checks order as well
    // as content.
    std::vector<std::string> lines;
    int made = 0;
    std::string failing;  // a hook line ("init H1") that throws
};

// Counts its constructions, which tells one shared object from several fresh ones.
struct Counted {
    using Inject = Deps<Journal>;
    explicit Counted(Journal& j) { ++j.made; }
};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// Holds real data because an empty base could take up no room, which would leave the interface at
// the object's own address.
struct Padding {
    long long pad[3] = {1, 2, 3};
};

// Padding first, so the IGreeter sub-object sits at another address than the object: a wrong cast shows.
struct Greeter : Padding, IGreeter {
    using Interfaces = Types<IGreeter>;
    std::string Greet() const override { return "hello"; }
};

// Left unbound, so that resolving it fails.
struct Missing {};
struct NeedsMissing {
    using Inject = Deps<Missing>;
    explicit NeedsMissing(Missing&) {}
};

TEST(DiContainer, SinglesAreLazyAndOneInstanceUnderEveryKey) {
    Journal journal;
    DiContainer c;
    // Bound by reference, so the container does not own it. The journal is declared first and
    // therefore outlives the container.
    c.BindInstance(journal);
    c.BindSingle<Counted>();
    c.BindInterfacesAndSelf<Greeter>();
    // Binding alone constructs nothing; the first Resolve below does.
    EXPECT_EQ(journal.made, 0);

    EXPECT_EQ(&c.Resolve<Counted>(), &c.Resolve<Counted>());
    EXPECT_EQ(journal.made, 1);

    Greeter& self = c.Resolve<Greeter>();
    IGreeter& asInterface = c.Resolve<IGreeter>();
    // The cast applies the offset past Padding, so equality shows that the container stored the
    // interface pointer correctly adjusted.
    EXPECT_EQ(&asInterface, static_cast<IGreeter*>(&self));
    EXPECT_EQ(asInterface.Greet(), "hello");
    // The container answers for its own type without being bound.
    EXPECT_EQ(&c.Resolve<DiContainer>(), &c);
}

TEST(DiContainer, InstantiateInjectsButNeitherBindsNorShares) {
    Journal journal;
    DiContainer c;
    c.BindInstance(journal);
    auto a = c.Instantiate<Counted>();
    auto b = c.Instantiate<Counted>();
    // Both objects are still held here, so different addresses do prove different objects.
    EXPECT_NE(a, b);
    EXPECT_EQ(journal.made, 2);
    // Instantiate left no binding behind, and TryResolve reports that with null where Resolve
    // would throw.
    EXPECT_EQ(c.TryResolve<Counted>(), nullptr);
}

TEST(DiContainer, MissingBindingNamesTheTypeAndWhoNeededIt) {
    DiContainer c;
    c.BindSingle<NeedsMissing>();
    EXPECT_EQ(c.TryResolve<Missing>(), nullptr);

    struct Case {
        std::function<void()> resolve;
        std::vector<std::string> mentions;
    };
    // The requester is named only when there is one: a direct Resolve of Missing has none.
    // Instantiate names it too, although it needs no binding for the type it makes.
    const std::vector<Case> cases = {
        {[&] { c.Resolve<Missing>(); }, {"no binding for di_test::Missing"}},
        {[&] { c.Resolve<NeedsMissing>(); }, {"no binding for di_test::Missing", "needed by di_test::NeedsMissing"}},
        {[&] { c.Instantiate<NeedsMissing>(); }, {"needed by di_test::NeedsMissing"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        try {
            cases[i].resolve();
            ADD_FAILURE() << "case " << i << " resolved";
        } catch (const DiError& e) {
            for (const auto& m : cases[i].mentions) EXPECT_THAT(e.what(), HasSubstr(m)) << "case " << i;
        }
    }
}

// --- lists -------------------------------------------------------------------------------------------

struct IState {
    virtual ~IState() = default;
    virtual std::string Name() const = 0;
};
// Each N gives a separate type, so several bindings can share the one interface.
template <int N>
struct State : IState {
    using Interfaces = Types<IState>;
    std::string Name() const override { return "S" + std::to_string(N); }
};

std::vector<std::string> Names(const std::vector<IState*>& states) {
    std::vector<std::string> names;
    for (auto* s : states) names.push_back(s->Name());
    return names;
}

TEST(DiContainer, ListBindingsResolveInBindingOrderParentsFirst) {
    DiContainer project;
    // Binds one state in each of three ways: made by the container, an existing object by
    // reference, and a shared pointer. The numbers run 2, 0, 1, so a list sorted by name would not
    // pass for binding order.
    project.BindInterfacesAndSelf<State<2>>();
    State<0> existing;
    project.BindInterfacesAndSelf(existing);
    project.BindInterfacesAndSelf(std::make_shared<State<1>>());
    DiContainer scene(&project);
    scene.BindInterfacesAndSelf<State<3>>();

    EXPECT_EQ(Names(project.ResolveAll<IState>()), (std::vector<std::string>{"S2", "S0", "S1"}));
    EXPECT_EQ(Names(scene.ResolveAll<IState>()), (std::vector<std::string>{"S2", "S0", "S1", "S3"}));
    EXPECT_EQ(project.ResolveAll<IState>()[1], &existing);
    // With nothing bound a list is empty, not an error.
    EXPECT_TRUE(project.ResolveAll<IGreeter>().empty());
    // One of many is a configuration error, not a silent pick.
    EXPECT_THROW(project.Resolve<IState>(), DiError);
    // The concrete type is still a unique key, even though its interface has many bindings.
    EXPECT_EQ(scene.Resolve<State<3>>().Name(), "S3");
}

// --- hooks -------------------------------------------------------------------------------------------

template <int N>
struct Hooked : engine::IInitializable, engine::IDisposable {
    using Inject = Deps<Journal>;
    using Interfaces = Types<engine::IInitializable, engine::IDisposable>;
    // The name has its default by the time this body runs, so Note can use it. If Note throws here
    // the object was never complete, and its destructor does not run.
    explicit Hooked(Journal& j) : journal(j) { Note("make"); }
    // Writes to the journal directly, since Note can throw and an exception leaving a destructor
    // would end the program.
    ~Hooked() override { journal.lines.push_back("free " + name); }
    const std::string& Name() const { return name; }
    void Initialize() override { Note("init"); }
    void Dispose() override { Note("dispose"); }
    // Records the step before it may throw, so a failed step shows in the journal too.
    void Note(const std::string& what) {
        journal.lines.push_back(what + " " + name);
        if (journal.failing == journal.lines.back()) throw std::runtime_error(what + " broke");
    }
    Journal& journal;
    std::string name = "H" + std::to_string(N);
};

// Bound first but needs H2, so H2 is made before it: hooks must still follow binding order, and freeing
// must go latest-made first, because this one reads H2 in its destructor.
struct NeedsLater : engine::IInitializable, engine::IDisposable {
    using Inject = Deps<Journal, Hooked<2>>;
    // Keeps a reference to H2, so H2 has to live longer than this object.
    NeedsLater(Journal& j, Hooked<2>& h) : journal(j), later(h) { journal.lines.push_back("make NL"); }
    ~NeedsLater() override { journal.lines.push_back("free NL, H2 is " + later.Name()); }
    void Initialize() override { journal.lines.push_back("init NL"); }
    void Dispose() override { journal.lines.push_back("dispose NL"); }
    Journal& journal;
    Hooked<2>& later;
};

// Implements the hooks but is bound as a plain single: no hooks.
struct PlainSingle : engine::IInitializable {
    void Initialize() override { ADD_FAILURE() << "a plain single got an initialise hook"; }
};

// Groups the bindings for the hook test. NeedsLater comes before the Hooked<2> it depends on,
// which makes the order of making differ from the order of binding.
struct HookInstaller : engine::Installer {
    explicit HookInstaller(Journal& j) : journal(j) {}
    void InstallBindings(DiContainer& c) override {
        c.BindInstance(journal);
        c.BindSingle<PlainSingle>();
        c.BindInterfacesAndSelf<NeedsLater>();
        c.BindInterfacesAndSelf<Hooked<1>>();
        c.BindInterfacesAndSelf<Hooked<2>>();
    }
    Journal& journal;
};

TEST(DiContainer, HooksRunOnceInBindingOrderAndFreeingGoesLatestMadeFirst) {
    Journal journal;
    {
        DiContainer c;
        HookInstaller installer(journal);
        c.Install(installer);
        // Makes the plain single, so there is an object whose hook could wrongly be called.
        c.Resolve<PlainSingle>();
        c.Initialize();
        // A second Initialize must do nothing, and the same goes for the second Dispose below; a
        // repeat would add lines to the journal.
        c.Initialize();
        // Once initialised, the container refuses new bindings.
        EXPECT_THROW(c.BindSingle<Counted>(), DiError);
        c.Dispose();
        c.Dispose();
    }
    // NL is bound first but needs H2, so H2 is made, then NL, then H1. Both kinds of hook follow
    // binding order: NL, H1, H2. Freeing reverses the making: H1, NL, H2, so NL can still read
    // H2's name.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "make H2", "make NL", "make H1",                 //
                                 "init NL", "init H1", "init H2",                 //
                                 "dispose NL", "dispose H1", "dispose H2",        //
                                 "free H1", "free NL, H2 is H2", "free H2",
                             }));
}

TEST(DiContainer, AThrowingHookIsLoggedAndTheOthersStillRun) {
    struct Case {
        std::string step;  // what H1 fails in; H2 is bound after it
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"make", "could not create di_test::Hooked<1>: make broke"},
        {"init", "di_test::Hooked<1>.Initialize failed: init broke"},
        {"dispose", "di_test::Hooked<1>.Dispose failed: dispose broke"},
    };
    for (const auto& [step, logged] : cases) {
        SCOPED_TRACE(step);
        engine::LogCapture logs;
        Journal journal;
        // Matches one journal line of H1 exactly, such as "init H1", so H2 never throws.
        journal.failing = step + " H1";
        {
            DiContainer c;
            c.BindInstance(journal);
            c.BindInterfacesAndSelf<Hooked<1>>();
            c.BindInterfacesAndSelf<Hooked<2>>();
            // Dispose is not called here: the end of the block destroys the container, which runs
            // the dispose hooks.
            c.Initialize();
        }
        // What H1 writes differs from case to case, so only the lines of H2 are required.
        EXPECT_THAT(journal.lines, ::testing::IsSupersetOf({"init H2", "dispose H2"}));
        // One failure gives one error: an object that could not be made is not reported again at a
        // later step.
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, logged));
    }
}

TEST(DiContainer, DisposeReleasesOwnedInstancesOnlyAndEndsResolving) {
    auto owned = std::make_shared<Greeter>();
    // Watches the object without keeping it alive. Once the pointer is moved into the container,
    // nothing else owns it, so it expires when the container lets go.
    std::weak_ptr<Greeter> watch = owned;
    Greeter kept;
    DiContainer c;
    c.BindInstance(std::move(owned));
    // Bound by reference under its interface only, so disposal must leave it usable.
    c.BindInstance<IGreeter>(kept);
    c.Dispose();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(kept.Greet(), "hello");
    EXPECT_THROW(c.Resolve<Greeter>(), DiError);
}

// --- scopes ------------------------------------------------------------------------------------------

struct ScopeProbe {
    using Inject = Deps<DiContainer>;
    // Remembers which container injected it, and so which scope made it.
    explicit ScopeProbe(DiContainer& c) : scope(&c) {}
    DiContainer* scope;
};
// Bound in the scene but not in the project, to show that a parent cannot see its child's
// bindings.
struct SceneOnly {};
struct NeedsSceneOnly {
    using Inject = Deps<SceneOnly>;
    explicit NeedsSceneOnly(SceneOnly&) {}
};

TEST(DiContainer, ChildResolvesFromItsParentAndItsDisposalLeavesTheParentAlone) {
    Journal journal;
    DiContainer project;
    project.BindInstance(journal);
    project.BindInterfacesAndSelf<Hooked<1>>();
    project.BindSingle<ScopeProbe>();
    project.BindSingle<NeedsSceneOnly>();
    project.Initialize();
    {
        DiContainer scene(&project);
        scene.BindSingle<SceneOnly>();
        scene.BindInterfacesAndSelf<Hooked<2>>();
        scene.Initialize();
        // The scene finds the project's object and does not make one of its own.
        EXPECT_EQ(&scene.Resolve<Hooked<1>>(), &project.Resolve<Hooked<1>>());
        // A project single is made by the project scope, so it sees the project, not the scene.
        EXPECT_EQ(scene.Resolve<ScopeProbe>().scope, &project);
        // NeedsSceneOnly is bound in the project, so it is made there, where SceneOnly is unknown,
        // even though the scene that asked has it.
        EXPECT_THROW(scene.Resolve<NeedsSceneOnly>(), DiError);
        EXPECT_EQ(&scene.Resolve<Journal>(), &journal);
    }
    // H1 is initialised once, by the project, and the end of the scene disposes and frees H2
    // alone.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"make H1", "init H1", "make H2", "init H2", "dispose H2",
                                                       "free H2"}));
    EXPECT_EQ(project.Resolve<Hooked<1>>().Name(), "H1");
}

TEST(DiContainer, FactoriesMakeNewObjectsFromTheirScope) {
    Journal journal;
    DiContainer project;
    project.BindInstance(journal);
    DiContainer scene(&project);
    // The function is given the container to build from; the probe's scope below shows that it is
    // the scene.
    scene.BindFactory<ScopeProbe>([](DiContainer& c) { return c.Instantiate<ScopeProbe>(); });
    auto& factory = scene.Resolve<engine::Factory<ScopeProbe>>();
    auto a = factory.Create();
    auto b = factory.Create();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->scope, &scene);
    // The factory belongs to the scene, so the parent does not find it.
    EXPECT_EQ(project.TryResolve<engine::Factory<ScopeProbe>>(), nullptr);
}

// --- member injection and cycles ---------------------------------------------------------------------

struct Component {
    using ConstructInject = Deps<Journal, IGreeter>;
    // Takes its dependencies after construction, which suits objects the container did not create.
    // The journal is kept by pointer, while the greeting is copied.
    void Construct(Journal& j, IGreeter& g) {
        journal = &j;
        greeting = g.Greet();
    }
    Journal* journal = nullptr;
    std::string greeting;
};

TEST(DiContainer, ConstructInjectionFillsComponentsAndInstantiatedObjects) {
    Journal journal;
    DiContainer c;
    c.BindInstance(journal);
    c.BindInterfacesAndSelf<Greeter>();
    // Inject fills an object that already exists; Instantiate, further down, both makes one and
    // fills it.
    Component onObject;
    c.Inject(onObject);
    EXPECT_EQ(onObject.journal, &journal);
    EXPECT_EQ(onObject.greeting, "hello");
    EXPECT_EQ(c.Instantiate<Component>()->greeting, "hello");
}

struct CycleB;
struct ICycleB {
    virtual ~ICycleB() = default;
};
// First link of the cycle: A needs ICycleB, which B provides, B needs C, and C needs A again.
// Going through the interface shows that the chain is followed by binding and reported with the
// concrete type.
struct CycleA {
    using Inject = Deps<ICycleB>;
    explicit CycleA(ICycleB&) {}
};
struct CycleC {
    using Inject = Deps<CycleA>;
    explicit CycleC(CycleA&) {}
};
struct CycleB : ICycleB {
    using Interfaces = Types<ICycleB>;
    using Inject = Deps<CycleC>;
    explicit CycleB(CycleC&) {}
};

TEST(DiContainer, ACycleIsAnErrorNamingTheChain) {
    DiContainer c;
    c.BindSingle<CycleA>();
    c.BindInterfacesAndSelf<CycleB>();
    c.BindSingle<CycleC>();
    for (int attempt = 0; attempt < 2; ++attempt) {  // a failed resolve leaves nothing half-made behind
        try {
            c.Resolve<CycleA>();
            ADD_FAILURE() << "resolved a cycle";
        } catch (const DiError& e) {
            // The chain starts and ends with the same type. On the second attempt it must read the
            // same, which a leftover mark from the first would change.
            EXPECT_THAT(e.what(), HasSubstr("dependency cycle: di_test::CycleA -> di_test::CycleB -> "
                                            "di_test::CycleC -> di_test::CycleA"));
        }
    }
}

}  // namespace di_test
