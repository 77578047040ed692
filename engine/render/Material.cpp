/*
 * Keeps float settings by name. A name never set reads as 0, so HasFloat is what tells it from a
 * stored 0.
 */
#include "engine/render/Material.h"

#include "engine/core/Runtime.h"

namespace engine {

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        floats_.emplace(std::string(name), value);
    } else if (it->second != value) {
        it->second = value;
    } else {
        // Setting the same value again is not reported as a visible change.
        return;
    }
    Runtime::NoteVisibleChange();
}

bool Material::HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

}  // namespace engine
