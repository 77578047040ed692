#pragma once
#include "MiniGames/LevelDifficultyType.h"
#include "engine/render/Sprite.h"

namespace app {

// How a picture looks at one difficulty, for the selection's preview.
struct PicturePreview {
    LevelDifficultyType DifficultyType = LevelDifficultyType::Easy;
    engine::Sprite Sprite;
};

}  // namespace app
