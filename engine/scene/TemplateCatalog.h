#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

class DiContainer;
class GameObject;
class Scene;
class Transform;

// Templates (prefabs): builder functions registered by key that create an object tree. Instantiate runs a
// builder inside a construction scope, so the new components are injected from `container` (else from
// their scene's container) before their Awake.
class TemplateCatalog {
public:
    using Builder = std::function<GameObject&(Scene& scene, Transform* parent)>;

    explicit TemplateCatalog(Runtime&) {}
    static TemplateCatalog& Current() { return Runtime::Current().Service<TemplateCatalog>(); }

    void Register(const std::string& key, Builder builder) { templates_[key] = std::move(builder); }
    bool Contains(const std::string& key) const { return templates_.count(key) > 0; }

    // Throws std::invalid_argument naming the key when no template has it.
    GameObject& Instantiate(const std::string& key, Scene& scene, Transform* parent = nullptr,
                            DiContainer* container = nullptr) const;

private:
    std::map<std::string, Builder> templates_;
};

}  // namespace engine
