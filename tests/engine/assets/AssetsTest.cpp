/*
 * Exercises the asset store: loading by key, reference counts, error messages, the manifest,
 * registered loaders and templates. Most tests use AssetsFixture, which points the content root at
 * an empty temporary folder that each test fills with its own files. Loads return tasks that
 * complete on a later frame, so tests start a load, run frames on the host and then read the
 * result. Two tests at the end use a plain host, one to shut down with loads still pending and one
 * to read the built content.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/di/Deps.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

using namespace engine;
using nlohmann::json;

namespace {

// Gives each test its own content folder. The host is declared first, so it is already running
// when the constructor body sets the root.
struct AssetsFixture : ::testing::Test {
    TestHost host;
    std::filesystem::path root;

    AssetsFixture() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run in parallel out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() /
               ("berryland-assets-" + std::to_string(::getpid()) + "-" + info->name());
        // A process id can be reused, so files left by an interrupted run are removed first.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Assets::SetContentRoot(root);
    }
    ~AssetsFixture() override { std::filesystem::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the caller starts a load.
        std::ofstream(path) << text;
    }
    // Runs until the task ends; its result (a failure throws out of the test).
    template <typename T>
    T Finish(Task<T>& task) {
        // The limit keeps a load that never completes from hanging the test run.
        host.RunUntil([&] { return task.IsCompleted(); }, 1.0);
        return task.GetResult();
    }
    // Runs until the task ends and returns its failure message ("" when it succeeded).
    template <typename T>
    std::string FailureOf(Task<T>& task) {
        // Only AssetError is turned into text. Another exception type leaves the helper and fails
        // the test, so callers also check the type of the failure.
        try {
            Finish(task);
        } catch (const AssetError& e) {
            EXPECT_FALSE(e.Key().empty());
            return e.what();
        }
        return "";
    }
};

TEST_F(AssetsFixture, LoadCompletesOnALaterFrameEvenWhenAlreadyLoaded) {
    Write("Data/levels.json", R"({"count": 3})");
    auto first = Assets::Load<json>("Data/levels");
    EXPECT_FALSE(first.IsCompleted());
    host.RunFrames(1);
    ASSERT_TRUE(first.IsCompleted());
    auto value = first.GetResult();
    EXPECT_EQ((*value)["count"], 3);
    EXPECT_TRUE(Assets::IsLoaded("Data/levels"));

    // The value is already in memory, yet the task still waits for a frame. Callers thus see the
    // same timing whether or not somebody loaded the key before them.
    auto again = Assets::Load<json>("Data/levels");
    EXPECT_FALSE(again.IsCompleted());
    host.RunFrames(1);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), value) << "a loaded key is shared, not read again";
}

TEST_F(AssetsFixture, ReleaseCountsReferencesAndTheLastOneFrees) {
    Write("Data/a.json", "[1]");
    auto t1 = Assets::Load<json>("Data/a");
    auto t2 = Assets::Load<json>("Data/a");  // joins the load in flight
    // References are counted when Load is called, not when it completes: both calls count before
    // any frame has run.
    EXPECT_EQ(Assets::RefCount("Data/a"), 2);
    host.RunFrames(1);
    // A weak pointer watches the value without keeping it alive. Both tasks are still in scope
    // when it must have expired, so GetResult may not leave a reference behind in them.
    std::weak_ptr<json> watch = t1.GetResult();
    EXPECT_EQ(t2.GetResult(), watch.lock());

    Assets::Release("Data/a");
    EXPECT_EQ(Assets::RefCount("Data/a"), 1);
    EXPECT_FALSE(watch.expired());
    Assets::Release("Data/a");
    EXPECT_EQ(Assets::RefCount("Data/a"), 0);
    EXPECT_FALSE(Assets::IsLoaded("Data/a"));
    EXPECT_TRUE(watch.expired());
    // One release more than there were loads is an error in the caller and throws, so the count
    // cannot go below zero.
    EXPECT_THROW(Assets::Release("Data/a"), std::logic_error);

    // Released for good: the next load reads the file again.
    Write("Data/a.json", "[2]");
    auto t3 = Assets::Load<json>("Data/a");
    host.RunFrames(1);
    EXPECT_EQ(*t3.GetResult(), json::parse("[2]"));
}

TEST_F(AssetsFixture, ReleasedWhileLoadingStillAnswersItsWaiters) {
    Write("Data/b.json", "{}");
    auto t = Assets::Load<json>("Data/b");
    // This gives back the only reference before the load has finished. The waiting task still
    // receives its value, but the store does not keep the key afterwards.
    Assets::Release("Data/b");
    host.RunFrames(1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_NE(t.GetResult(), nullptr);
    EXPECT_FALSE(Assets::IsLoaded("Data/b"));
    EXPECT_EQ(Assets::RefCount("Data/b"), 0);
}

TEST_F(AssetsFixture, UnknownKeysAndBadFilesNameTheKey) {
    Write("Data/broken.json", "{ not json");
    struct Case {
        const char* key;
        const char* expect;
    };
    for (const Case& c : {Case{"MiniGames/Frog/missing", "Unknown asset key \"MiniGames/Frog/missing\""},
                          Case{"Data/broken", "\"Data/broken\" is not valid JSON"}}) {
        SCOPED_TRACE(c.key);
        // Load itself does not throw for a bad key; the failure is stored in the task and appears
        // when the result is read.
        auto t = Assets::Load<json>(c.key);
        EXPECT_FALSE(t.IsCompleted()) << "failures also arrive on a later frame";
        EXPECT_NE(FailureOf(t).find(c.expect), std::string::npos);
        EXPECT_EQ(Assets::RefCount(c.key), 0) << "a failed load holds no reference";
    }
    // Templates come from a catalog rather than a file, but an unregistered key must fail in the
    // same way and name itself.
    auto tpl = Assets::Load<TemplateAsset>("Views/Nowhere");
    EXPECT_NE(FailureOf(tpl).find("\"Views/Nowhere\""), std::string::npos);
}

TEST_F(AssetsFixture, ManifestMapsKeysToFilesAndKinds) {
    Write("built/levels-1a2b.json", R"({"ok": true})");
    Write("Data/levels.json", R"({"ok": false})");  // not listed: the manifest wins
    // The manifest is written after the fixture has set the root, so it has to be read later than
    // that call.
    Write("manifest.json", R"({"assets": {
        "Data/levels": {"file": "built/levels-1a2b.json", "kind": "json"},
        "UI/Logo": {"file": "built/logo.png", "kind": "texture"}}})");
    auto t = Assets::Load<json>("Data/levels");
    EXPECT_EQ((*Finish(t))["ok"], true);

    // The file listed for this key is never written, so the complaint about the kind shows that
    // the kind is checked before the file is opened.
    auto wrongKind = Assets::Load<json>("UI/Logo");
    EXPECT_NE(FailureOf(wrongKind).find("\"UI/Logo\" is a texture, not a json"), std::string::npos);
    auto unlisted = Assets::Load<json>("Data/other");
    EXPECT_NE(FailureOf(unlisted).find("Unknown asset key \"Data/other\""), std::string::npos);
    EXPECT_EQ(Assets::Resolve("Data/levels", "json").path, root / "built/levels-1a2b.json");
}

struct Blob {
    std::string text;
};

TEST_F(AssetsFixture, RegisteredLoadersServeTheirKind) {
    Write("Sounds/hello.wav", "RIFF");
    // Keys carry no extension. With no manifest here, the extensions given at registration lead
    // from Sounds/hello to hello.wav.
    Assets::RegisterLoader<Blob>("audio", {"ogg", "wav"}, [](const AssetFile& file) {
        std::ifstream in(file.path);
        // Stream buffer iterators copy the bytes as they are, where formatted reading would skip
        // white space.
        return std::make_shared<Blob>(Blob{std::string(std::istreambuf_iterator<char>(in), {})});
    });
    auto plain = Assets::Load<Blob>("Sounds/hello");
    EXPECT_EQ(Finish(plain)->text, "RIFF");

    // An async loader completes when its own work does (here: by hand, two frames later).
    auto gate = std::make_shared<CompletionSource<std::shared_ptr<int>>>();
    Write("Numbers/seven.num", "");
    Assets::RegisterAsyncLoader<int>("number", {"num"}, [gate](AssetFile) { return gate->GetTask(); });
    auto slow = Assets::Load<int>("Numbers/seven");
    // Frames alone do not finish an asynchronous load. Once the gate is set, one more frame
    // delivers the value.
    host.RunFrames(3);
    EXPECT_FALSE(slow.IsCompleted());
    gate->TrySetResult(std::make_shared<int>(7));
    host.RunFrames(1);
    ASSERT_TRUE(slow.IsCompleted());
    EXPECT_EQ(*slow.GetResult(), 7);
}

struct Greeting {
    std::string text;
};

// Shows when injection happens. The container reads ConstructInject to learn what Construct needs,
// and Awake notes whether that call has already been made. The greeting is borrowed and must
// outlive the component.
class Marker : public Component {
public:
    using ConstructInject = Deps<Greeting>;
    void Construct(Greeting& g) { greeting = &g; }
    Greeting* greeting = nullptr;
    bool injectedBeforeAwake = false;

protected:
    void Awake() override { injectedBeforeAwake = greeting != nullptr; }
};

TEST_F(AssetsFixture, TemplatesInstantiateUnderAParentThroughAContainer) {
    // The builder adds the component itself and knows nothing of the container, yet injection
    // still has to come before Awake.
    TemplateCatalog::Current().Register("Views/Popup", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Popup", parent);
        root.AddComponent<Marker>();
        root.CreateChild("Close");
        return root;
    });
    Scene& scene = SceneManager::Current().CreateScene("Main");
    GameObject& anchor = scene.CreateObject("Anchor");
    auto t = Assets::Load<TemplateAsset>("Views/Popup");
    auto tpl = Finish(t);
    // The test later compares addresses, so the container must pass on this very object and not a
    // copy.
    Greeting hello{"hello"};
    DiContainer container;
    container.BindInstance(hello);
    GameObject& a = tpl->Instantiate(&anchor.GetTransform(), &container);
    // A loaded template can be used repeatedly; each call builds a separate object under the
    // anchor.
    GameObject& b = tpl->Instantiate(&anchor.GetTransform(), &container);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.GetTransform().Parent(), &anchor.GetTransform());
    EXPECT_EQ(anchor.GetTransform().ChildCount(), 2u);
    ASSERT_NE(b.GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(b.GetComponent<Marker>()->injectedBeforeAwake);
    EXPECT_EQ(b.GetComponent<Marker>()->greeting, &hello);
    EXPECT_NE(b.GetTransform().Find("Close"), nullptr);
    Assets::Release("Views/Popup");
}

}  // namespace

// Destroys the host while one load waits on a loader that never finishes and a second has joined
// it. Both must unwind without logging an error.
TEST(AssetsShutdown, LoadsInFlightUnwindWithTheRuntime) {
    LogCapture logs;  // outlives the host: catches what its shutdown says
    {
        TestHost host;
        auto gate = std::make_shared<CompletionSource<std::shared_ptr<int>>>();
        Assets::RegisterAsyncLoader<int>("number", {}, [gate](AssetFile) { return gate->GetTask(); });
        auto waiting = Assets::Load<int>("Numbers/never");
        host.RunFrames(2);  // the loader runs and never finishes
        auto joining = Assets::Load<int>("Numbers/never");
        // Forget gives up the tasks, so nobody is left to read a result or failure from them.
        waiting.Forget();
        joining.Forget();
    }
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
}

TEST(AssetsBuiltContent, TheContentBuildsManifestResolvesItsKeys) {
    if (!std::filesystem::exists(std::filesystem::path(BERRYLAND_CONTENT_DIR) / "manifest.json"))
        GTEST_SKIP() << "no built content in " << BERRYLAND_CONTENT_DIR;
    TestHost host;
    // No root is set here, so this checks the one a new host starts with.
    EXPECT_EQ(Assets::ContentRoot(), std::filesystem::path(BERRYLAND_CONTENT_DIR));
    auto table = Assets::Load<json>("CountryLanguageMapping");
    host.RunFrames(1);
    ASSERT_TRUE(table.IsCompleted());
    EXPECT_FALSE(table.GetResult()->is_null());
    Assets::Release("CountryLanguageMapping");
}
