/*
 * Declares the single entry point that hands out this game's scene definition.
 */
#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

class WhatGrowsWhereScene {
public:
    static engine::SceneDefinition Definition();
};

}  // namespace app
