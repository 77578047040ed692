/*
 * Gives each preset its enumerator's name as constant text, and "?" for a value outside the enum;
 * RecordingHaptics stores these names.
 */
#include "engine/haptics/HapticPreset.h"


namespace engine {

const char* ToString(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Success: return "Success";
        case HapticPreset::Warning: return "Warning";
        case HapticPreset::Selection: return "Selection";
        case HapticPreset::Light: return "Light";
        case HapticPreset::Soft: return "Soft";
        case HapticPreset::Medium: return "Medium";
    }
    return "?";
}

}  // namespace engine
