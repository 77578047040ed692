#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/di/DiError.h"
#include "engine/di/TypeName.h"

namespace engine {

class DiContainer;

// Makes a new T on every Create(), through the function given to DiContainer::BindFactory<T>, which receives
// the container that holds the binding (so the made object's dependencies come from that scope). The caller
// owns what it creates. Resolve it as `Factory<T>&`, or inject it with `Deps<Factory<T>>`.
template <typename T>
class Factory {
public:
    using Function = std::function<std::shared_ptr<T>(DiContainer&)>;

    Factory(DiContainer& container, Function make) : container_(container), make_(std::move(make)) {}

    std::shared_ptr<T> Create() const {
        auto made = make_(container_);
        if (!made) throw DiError("the factory of " + TypeName<T>() + " returned nothing");
        return made;
    }

private:
    DiContainer& container_;
    Function make_;
};

}  // namespace engine
