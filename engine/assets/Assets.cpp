/*
 * Loads content by key in coroutines and counts the references to it. The first request for a key
 * makes an entry and starts RunLoad, which waits a frame, resolves the file, awaits the loader,
 * stores the value in the entry and completes the pending source; later requests wait on that same
 * source through Join. The tables live in State, which every running load holds by shared_ptr.
 * Reference counts start at 1 with the entry, rise with each joining request and fall in Release,
 * which erases the entry at 0.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipAssets.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAssets.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Delay.h"
#include "BuildPaths.h"

namespace engine {

using Pending = CompletionSource<std::shared_ptr<void>>;

// Shared with the load coroutines, so a load finishing after the registry is gone finds live state.
struct Assets::State {
    struct LoaderEntry {
        std::string kind;
        std::vector<std::string> extensions;
        ErasedAsyncLoader load;
    };
    // A requested key, whether loading or loaded. refs counts requests from the moment they are
    // made, value stays null until the load succeeds, and generation tells this entry from an
    // earlier one under the same key.
    struct Entry {
        std::type_index type;
        int refs;
        uint64_t generation;
        std::shared_ptr<void> value;
        std::shared_ptr<Pending> pending;
    };

    std::filesystem::path root = BERRYLAND_CONTENT_DIR;
    // Empty means not read yet, which differs from a manifest that was read and found absent.
    std::optional<AssetManifest> manifest;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::unordered_map<std::string, Entry> entries;
    uint64_t nextGeneration = 1;
    bool closed = false;

    // Finds the file for a key. With a manifest present its word is final: the kind must match and
    // the extensions are not tried. Without one, the first extension that names an existing file
    // wins, so for ogg, wav, mp3 an ogg hides a wav of the same name.
    AssetFile Resolve(const std::string& key, const std::string& kind, const std::vector<std::string>& extensions) {
        // If reading throws, the optional stays empty, so the next lookup tries the manifest
        // again.
        if (!manifest) {
            try {
                manifest = AssetManifest::Read(root);
            } catch (const std::exception& e) {
                throw AssetError(key, "Cannot look up asset \"" + key + "\": " + e.what());
            }
        }
        std::error_code ec;
        if (manifest->Present()) {
            auto entry = manifest->Find(key);
            if (!entry) throw AssetError(key, "Unknown asset key \"" + key + "\" (not in the content manifest)");
            if (entry->kind != kind)
                throw AssetError(key, "Asset \"" + key + "\" is a " + entry->kind + ", not a " + kind);
            auto path = root / entry->file;
            if (!std::filesystem::is_regular_file(path, ec))
                throw AssetError(key, "Asset \"" + key + "\": file " + path.string() + " is missing");
            return AssetFile{key, kind, path};
        }
        std::string tried;
        for (const auto& ext : extensions) {
            auto path = root / (key + "." + ext);
            if (std::filesystem::is_regular_file(path, ec)) return AssetFile{key, kind, path};
            // Collects the extensions for the error text, for example ".ogg, .wav, .mp3".
            tried += (tried.empty() ? "" : ", ") + ("." + ext);
        }
        throw AssetError(key, "Unknown asset key \"" + key + "\" (no " + kind + " file " + tried + " under " +
                                  root.string() + ")");
    }
};

namespace {

// Wraps a plain loader as a task. Both parameters are by value so that the coroutine owns them,
// even if the registered loader is replaced meanwhile.
Task<std::shared_ptr<void>> RunPlain(std::function<std::shared_ptr<void>(const AssetFile&)> load, AssetFile file) {
    co_return load(file);
}

std::shared_ptr<void> LoadJson(const AssetFile& file) {
    std::ifstream in(file.path);
    if (!in) throw AssetError(file.key, "Asset \"" + file.key + "\": cannot read " + file.path.string());
    try {
        return std::make_shared<nlohmann::json>(nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(file.key, "Asset \"" + file.key + "\" is not valid JSON: " + e.what());
    }
}

// Reads no file: templates are registered without extensions, so the path is empty and only the
// key is checked against the catalog.
std::shared_ptr<void> LoadTemplate(const AssetFile& file) {
    if (!TemplateCatalog::Current().Contains(file.key))
        throw AssetError(file.key, "Unknown template key \"" + file.key + "\"");
    return std::make_shared<TemplateAsset>(file.key);
}

// Waits out the rest of this frame, then for the load (which may already be done).
Task<std::shared_ptr<void>> Join(std::shared_ptr<void> value, std::shared_ptr<Pending> pending) {
    // Waiting even when the value is at hand keeps the promise that a load never completes on the
    // frame it was asked on.
    co_await NextFrame();
    if (value) co_return value;
    Task<std::shared_ptr<void>> done = pending->GetTask();
    co_return co_await done;
}

// Delivers an error through the task one frame later, so callers meet a type clash the same way as
// a failed load.
Task<std::shared_ptr<void>> FailLater(std::exception_ptr error) {
    co_await NextFrame();
    std::rethrow_exception(error);
}

}  // namespace

Assets::Assets(Runtime&) : state_(std::make_shared<State>()) {
    AddLoader(std::type_index(typeid(nlohmann::json)), "json", {"json"}, LoadJson);
    AddLoader(std::type_index(typeid(TemplateAsset)), "template", {}, LoadTemplate);
    AddLoader(std::type_index(typeid(Texture)), "texture", {"png"},
              [](const AssetFile& f) { return std::shared_ptr<void>(LoadTextureAsset(f)); });
    AddLoader(std::type_index(typeid(AudioClip)), "audio", {"ogg", "wav", "mp3"},
              [](const AssetFile& f) { return std::shared_ptr<void>(LoadAudioClipAsset(f)); });
}

Assets::~Assets() {
    // Dropping the loaders ends work they own (a pending source cancels), which unwinds loads in flight;
    // the tables are emptied first so that unwinding finds nothing to publish to.
    state_->closed = true;
    auto loaders = std::move(state_->loaders);
    auto entries = std::move(state_->entries);
    // A moved-from map is left in an unspecified state, so clearing is what makes sure a load
    // being unwound finds it empty.
    state_->loaders.clear();
    state_->entries.clear();
    loaders.clear();
    entries.clear();
}

// Adapts a plain loader to the async form, so that RunLoad has just one kind of loader to deal
// with.
void Assets::AddLoader(std::type_index type, std::string kind, std::vector<std::string> extensions, ErasedLoader load) {
    AddAsyncLoader(type, std::move(kind), std::move(extensions),
                   [load = std::move(load)](AssetFile file) { return RunPlain(load, std::move(file)); });
}

void Assets::AddAsyncLoader(std::type_index type, std::string kind, std::vector<std::string> extensions,
                            ErasedAsyncLoader load) {
    // Replaces an earlier loader for the type. A load looks its loader up only after its first
    // frame wait, so one requested just before the replacement still uses the new loader.
    state_->loaders.insert_or_assign(type, State::LoaderEntry{std::move(kind), std::move(extensions), std::move(load)});
}

Task<std::shared_ptr<void>> Assets::LoadErased(std::type_index type, std::string key) {
    auto& entries = state_->entries;
    auto it = entries.find(key);
    if (it != entries.end()) {
        // Entries are found by key alone, so a key can be held as only one type at a time. The
        // mismatch takes no reference.
        if (it->second.type != type) {
            return FailLater(std::make_exception_ptr(
                AssetError(key, "Asset \"" + key + "\" is already loaded as another type")));
        }
        ++it->second.refs;
        return Join(it->second.value, it->second.pending);
    }
    auto pending = std::make_shared<Pending>();
    uint64_t generation = state_->nextGeneration++;
    // The entry goes in before RunLoad starts, so that the load can find it and a second request
    // for the key joins instead of loading again.
    entries.emplace(key, State::Entry{type, 1, generation, nullptr, pending});
    RunLoad(state_, key, type, generation, pending).Forget();
    return Join(nullptr, pending);
}

// One load: resolve, run the loader, then publish to the entry if it is still the one that asked.
Task<> Assets::RunLoad(std::shared_ptr<State> state, std::string key, std::type_index type, uint64_t generation,
                       std::shared_ptr<Pending> pending) {
    std::shared_ptr<void> value;
    std::exception_ptr error;
    try {
        co_await NextFrame();
        auto loader = state->loaders.find(type);
        if (loader == state->loaders.end())
            throw AssetError(key, "No loader is registered for the type asked of asset \"" + key + "\"");
        // This reference and the loader iterator point into a table that may change while the load
        // is suspended, so both are used only before the loader's task is awaited.
        const auto& exts = loader->second.extensions;
        AssetFile file = exts.empty() ? AssetFile{key, loader->second.kind, {}}
                                      : state->Resolve(key, loader->second.kind, exts);
        Task<std::shared_ptr<void>> task = loader->second.load(std::move(file));
        value = co_await task;
        if (!value) throw AssetError(key, "Loading asset \"" + key + "\" gave nothing");
    } catch (...) {
        error = std::current_exception();
    }
    // Looked up afresh, since the entry may have been released or replaced during the wait.
    auto it = state->entries.find(key);
    // Example: a key is loaded as generation 1, released, then loaded again as generation 2. When
    // the first load ends, 1 does not match 2, so it leaves the new entry alone but still
    // completes its own waiters.
    bool current = !state->closed && it != state->entries.end() && it->second.generation == generation;
    if (error) {
        // Erasing drops the references of all waiters at once. It comes before the error is passed
        // on, so a waiter that asks again starts a fresh load.
        if (current) state->entries.erase(it);
        pending->TrySetException(error);
    } else {
        // Stored before the waiters are completed, so they find the asset loaded when they resume.
        // If the entry is gone, they still get the value, but the registry keeps no hold on it.
        if (current) it->second.value = value;
        pending->TrySetResult(value);
    }
}

void Assets::Release(const std::string& key) {
    auto& entries = Current().state_->entries;
    auto it = entries.find(key);
    if (it == entries.end()) throw std::logic_error("Release of asset \"" + key + "\", which holds no reference");
    // Reaching 0 during a load erases the entry without stopping the load; its result then goes
    // only to those already waiting.
    if (--it->second.refs == 0) entries.erase(it);
}

int Assets::RefCount(const std::string& key) {
    auto& entries = Current().state_->entries;
    auto it = entries.find(key);
    return it == entries.end() ? 0 : it->second.refs;
}

// False while a load is still running, although RefCount already counts its requests.
bool Assets::IsLoaded(const std::string& key) {
    auto& entries = Current().state_->entries;
    auto it = entries.find(key);
    return it != entries.end() && it->second.value != nullptr;
}

void Assets::SetContentRoot(std::filesystem::path root) {
    auto& state = *Current().state_;
    state.root = std::move(root);
    // Forces the manifest to be read from the new root at the next lookup. Entries already loaded
    // stay as they are.
    state.manifest.reset();
}

std::filesystem::path Assets::ContentRoot() { return Current().state_->root; }

AssetFile Assets::Resolve(const std::string& key, const std::string& kind, std::vector<std::string> extensions) {
    auto& state = *Current().state_;
    // An empty list falls back to the extensions registered for the kind. If no loader has that
    // kind, the list stays empty, and without a manifest the lookup then throws.
    if (extensions.empty()) {
        for (const auto& [type, loader] : state.loaders) {
            if (loader.kind == kind) extensions = loader.extensions;
        }
    }
    return state.Resolve(key, kind, extensions);
}

}  // namespace engine
