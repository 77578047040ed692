#pragma once
#include <string>

namespace engine {

class DiContainer;
class GameObject;
class Scene;
class Transform;

// A template loaded through Assets (kind "template"): the object tree registered under its key in the
// TemplateCatalog. Each Instantiate builds a new tree whose components are injected from `container`, or
// from their scene's container, before their Awake.
class TemplateAsset {
public:
    explicit TemplateAsset(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const { return key_; }

    // Under `parent`, in the parent's scene; with no parent, at the root of the active scene.
    GameObject& Instantiate(Transform* parent = nullptr, DiContainer* container = nullptr) const;
    GameObject& Instantiate(Scene& scene, Transform* parent = nullptr, DiContainer* container = nullptr) const;

private:
    std::string key_;
};

}  // namespace engine
