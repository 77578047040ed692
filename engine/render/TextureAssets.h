#pragma once
#include <memory>

#include "engine/assets/AssetFile.h"

namespace engine {

class Texture;

// The "texture" kind of Assets: the PNG of the key through the current TextureCache, so a texture loaded as an
// asset and one taken by Sprite::Load(key) are the same while either is held.
std::shared_ptr<Texture> LoadTextureAsset(const AssetFile& file);

}  // namespace engine
