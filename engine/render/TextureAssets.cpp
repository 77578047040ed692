/*
 * Loads a texture asset through the current TextureCache, under the file's key and path.
 */
#include "engine/render/TextureAssets.h"

#include "engine/render/TextureCache.h"

namespace engine {

std::shared_ptr<Texture> LoadTextureAsset(const AssetFile& file) { return TextureCache::Current().Acquire(file.key, file.path); }

}  // namespace engine
