#pragma once

namespace engine {

// The feedback patterns the app asks for; a back end decides how each one feels.
enum class HapticPreset { Success, Warning, Selection, Light, Soft, Medium };

const char* ToString(HapticPreset preset);

}  // namespace engine
