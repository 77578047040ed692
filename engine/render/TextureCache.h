#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "BuildPaths.h"

namespace engine {

class Runtime;

// Textures by key, loaded from `<content root>/<key>.png` on first use (from its packed copy `<key>.packed`
// when the content has one: the same pixels, decoded faster). A texture is shared while anyone holds it and
// freed when the last holder lets it go; asking again after that loads it afresh.
class TextureCache {
public:
    explicit TextureCache(Runtime& runtime);
    static TextureCache& Current();

    // Throws std::runtime_error naming the key when the file is missing or unreadable.
    std::shared_ptr<Texture> Acquire(const std::string& key);
    // The same, for a key whose file was resolved elsewhere (the asset manifest): the live texture of the
    // key if there is one, else `file` loaded under the key.
    std::shared_ptr<Texture> Acquire(const std::string& key, const std::filesystem::path& file);
    // Puts a texture made in memory under its key, so later Acquire calls share it while it lives.
    void Add(const std::shared_ptr<Texture>& texture);
    bool IsLoaded(const std::string& key) const;
    size_t LoadedCount() const;

    // The folder keys resolve in; BERRYLAND_CONTENT_DIR by default.
    const std::filesystem::path& ContentRoot() const { return root_; }
    void SetContentRoot(std::filesystem::path root) { root_ = std::move(root); }
    std::filesystem::path PathOf(const std::string& key) const { return root_ / (key + ".png"); }

    // The RGBA32 pixels of a picture file, or of its packed copy when there is one, decoded on up to
    // `threads` threads; throws std::runtime_error saying why the file cannot be read. `opaque`, when
    // given, is set to whether every pixel is opaque where decoding tells that for free (a packed copy).
    static SurfacePtr LoadPixels(const std::filesystem::path& file, int threads = 1,
                                 std::optional<bool>* opaque = nullptr);

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> textures_;
};

}  // namespace engine
