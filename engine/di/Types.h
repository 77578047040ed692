#pragma once

namespace engine {

// The interfaces a type answers for when bound with BindInterfacesAndSelf:
// `using Interfaces = engine::Types<IInitializable, IFoo>;`. Each must be a public base of the type.
template <typename... T>
struct Types {};

}  // namespace engine
