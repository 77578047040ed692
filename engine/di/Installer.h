#pragma once

namespace engine {

class DiContainer;

// Makes a scope's bindings (the project's, or one scene's). DiContainer::Install calls it once.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace engine
