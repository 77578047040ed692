#pragma once

namespace engine {

// Called once by DiContainer::Initialize, in binding order, after every binding of the scope is made.
// Only instances bound with BindInterfacesAndSelf get the call.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine
