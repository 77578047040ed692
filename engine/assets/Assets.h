#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetFile.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "BuildPaths.h"

namespace engine {

// Content loaded by key, reference counted. A key is a path below the content folder without extension
// ("MiniGames/Frog/frog_idle"); the content build's manifest names its file and kind, and without a
// manifest the file is found by trying the kind's extensions. Each C++ type is one kind, served by the
// loader registered for it: JSON data assets (nlohmann::json) and templates (TemplateAsset) are built in;
// textures, audio clips and fonts come from their modules.
//
// Load<T>(key) takes a reference at once and completes on a later frame, never the frame it was asked on:
// the first request starts the loader in the next frame's task continuations, later requests share that
// load or its result. Every successful Load needs one Release(key); the last one drops the registry's hold
// on the asset, which is freed once callers let go of their shared_ptr. A failed load holds no reference:
// every waiter gets an AssetError naming the key (unknown key, missing file, kind mismatch, loader error).
// Main thread only; all functions act on the current runtime's registry.
class Assets {
public:
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const AssetFile&)>;
    template <typename T>
    using AsyncLoader = std::function<Task<std::shared_ptr<T>>(AssetFile)>;

    explicit Assets(Runtime& runtime);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    template <typename T>
    static Task<std::shared_ptr<T>> Load(std::string key) {
        Task<std::shared_ptr<void>> erased = Current().LoadErased(std::type_index(typeid(T)), std::move(key));
        std::shared_ptr<void> value = co_await erased;
        co_return std::static_pointer_cast<T>(std::move(value));
    }
    // Throws std::logic_error for a key that holds no reference.
    static void Release(const std::string& key);
    static int RefCount(const std::string& key);
    static bool IsLoaded(const std::string& key);

    // Registers (or replaces) the loader of kind `kind` for type T. `extensions` (without dots) are tried in
    // order when there is no manifest; a kind with none loads by key alone. A plain loader runs on the main
    // thread; an async one may hand file work to a worker and complete from the main-thread queue.
    template <typename T>
    static void RegisterLoader(std::string kind, std::vector<std::string> extensions, Loader<T> load) {
        Current().AddLoader(std::type_index(typeid(T)), std::move(kind), std::move(extensions),
                            [load = std::move(load)](const AssetFile& file) { return std::shared_ptr<void>(load(file)); });
    }
    template <typename T>
    static void RegisterAsyncLoader(std::string kind, std::vector<std::string> extensions, AsyncLoader<T> load) {
        Current().AddAsyncLoader(std::type_index(typeid(T)), std::move(kind), std::move(extensions),
                                 [load = std::move(load)](AssetFile file) { return Erase<T>(load(std::move(file))); });
    }

    // The content folder (BERRYLAND_CONTENT_DIR unless set); setting it re-reads the manifest on next use.
    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path ContentRoot();
    // The file of `key` as kind `kind`, for modules that open files themselves (video). Without a manifest
    // `extensions` are tried, by default those of the kind's loader. Throws AssetError when there is none.
    static AssetFile Resolve(const std::string& key, const std::string& kind, std::vector<std::string> extensions = {});

private:
    struct State;
    using ErasedLoader = std::function<std::shared_ptr<void>(const AssetFile&)>;
    using ErasedAsyncLoader = std::function<Task<std::shared_ptr<void>>(AssetFile)>;

    static Assets& Current() { return Runtime::Current().Service<Assets>(); }
    // Takes the loader's task, not the loader: a load in flight must not own what it waits on.
    template <typename T>
    static Task<std::shared_ptr<void>> Erase(Task<std::shared_ptr<T>> task) {
        std::shared_ptr<T> value = co_await task;
        co_return std::shared_ptr<void>(std::move(value));
    }
    static Task<> RunLoad(std::shared_ptr<State> state, std::string key, std::type_index type, uint64_t generation,
                          std::shared_ptr<CompletionSource<std::shared_ptr<void>>> pending);
    Task<std::shared_ptr<void>> LoadErased(std::type_index type, std::string key);
    void AddLoader(std::type_index type, std::string kind, std::vector<std::string> extensions, ErasedLoader load);
    void AddAsyncLoader(std::type_index type, std::string kind, std::vector<std::string> extensions,
                        ErasedAsyncLoader load);

    std::shared_ptr<State> state_;
};

}  // namespace engine
