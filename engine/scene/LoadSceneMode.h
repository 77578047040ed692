#pragma once

namespace engine {

// Single replaces every loaded scene (persistent objects stay); Additive loads on top.
enum class LoadSceneMode { Single, Additive };

}  // namespace engine
