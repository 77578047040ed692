#pragma once

namespace engine {

// Called once when the owning scope ends (DiContainer::Dispose or its destructor), in binding order, for
// instances bound with BindInterfacesAndSelf that were created.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
