#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/ScaledCopy.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderBackend;
class TextureCache;

// Decodes pictures on two worker threads (the largest picture on one, the rest in turn on the other, a
// large picture split over a few more) so that their decoding overlaps what the caller does meanwhile, such
// as opening the window and building the app. Each is decoded exactly as TextureCache
// would decode `<content root>/<key>.png`. HandTo() waits for the workers and puts every decoded texture in
// a cache reading the same content root, and keeps them alive until this object goes, so that the first
// Acquire of each key finds it ready. A picture that fails to decode is left out: its Acquire loads it as
// usual and reports the failure. Given the size the reference screen is drawn at in the window, the workers
// also make a scaled copy at that size of each opaque picture of the reference screen's size (a backdrop),
// which HandTo offers to the render back end, so that its first draw of a backdrop need not make one.
// Construct, hand over and destroy on one thread.
class TexturePrefetch {
public:
    TexturePrefetch(std::filesystem::path contentRoot, const std::vector<std::string>& keys,
                    std::optional<SDL_Point> screenSize = std::nullopt);
    ~TexturePrefetch();
    TexturePrefetch(const TexturePrefetch&) = delete;
    TexturePrefetch& operator=(const TexturePrefetch&) = delete;

    // The key of every picture under `<contentRoot>/<folder>`, sorted; none when the folder is missing.
    static std::vector<std::string> KeysUnder(const std::filesystem::path& contentRoot, const std::string& folder);

    // Waits for the decoding; the textures go to `cache` only when it reads the same content root, and
    // their scaled copies to `backend` when one is given.
    void HandTo(TextureCache& cache, RenderBackend* backend = nullptr);

private:
    // Decodes one picture into its slot; run by a worker.
    void Prefetch(size_t slot, const std::string& key);
    void Join();

    std::filesystem::path root_;
    std::optional<SDL_Point> screenSize_;
    // One slot per key in each, written by the worker that decodes the key.
    std::vector<std::shared_ptr<Texture>> textures_;
    std::vector<std::optional<ScaledCopy>> copies_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
