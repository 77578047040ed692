#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class DiContainer;
class Scene;

// What a scene is: a builder that creates its object tree (what an editor would save) and an installer that
// binds its objects and services into the scene's container.
struct SceneDefinition {
    std::function<void(Scene&)> build;
    std::function<void(Scene&, DiContainer&)> install;
};

// The scenes the app can load, by name. A scene's build index is its place in registration order; registering
// a name again replaces its definition and keeps its index.
class SceneCatalog {
public:
    explicit SceneCatalog(Runtime&) {}
    static SceneCatalog& Current() { return Runtime::Current().Service<SceneCatalog>(); }

    void Register(const std::string& name, SceneDefinition definition) {
        if (!scenes_.contains(name)) buildOrder_.push_back(name);
        scenes_[name] = std::move(definition);
    }
    const SceneDefinition* Find(const std::string& name) const {
        auto it = scenes_.find(name);
        return it == scenes_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& [n, d] : scenes_) out.push_back(n);
        return out;
    }

    // The names by build index.
    const std::vector<std::string>& BuildOrder() const { return buildOrder_; }

private:
    std::map<std::string, SceneDefinition> scenes_;
    std::vector<std::string> buildOrder_;
};

}  // namespace engine
