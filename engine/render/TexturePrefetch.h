#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache;

// Decodes pictures on worker threads (one per picture) so that their decoding overlaps what the caller does
// meanwhile, such as opening the window and building the app. Each is decoded exactly as TextureCache
// would decode `<content root>/<key>.png`. HandTo() waits for the workers and puts every decoded texture in
// a cache reading the same content root, and keeps them alive until this object goes, so that the first
// Acquire of each key finds it ready. A picture that fails to decode is left out: its Acquire loads it as
// usual and reports the failure. Construct, hand over and destroy on one thread.
class TexturePrefetch {
public:
    TexturePrefetch(std::filesystem::path contentRoot, const std::vector<std::string>& keys);
    ~TexturePrefetch();
    TexturePrefetch(const TexturePrefetch&) = delete;
    TexturePrefetch& operator=(const TexturePrefetch&) = delete;

    // The key of every picture under `<contentRoot>/<folder>`, sorted; none when the folder is missing.
    static std::vector<std::string> KeysUnder(const std::filesystem::path& contentRoot, const std::string& folder);

    // Waits for the decoding; the textures go to `cache` only when it reads the same content root.
    void HandTo(TextureCache& cache);

private:
    void Join();

    std::filesystem::path root_;
    std::vector<std::shared_ptr<Texture>> textures_;  // one slot per key, each written by its own worker
    std::vector<std::thread> workers_;
};

}  // namespace engine
