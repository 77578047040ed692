#pragma once

namespace engine {

// The dependency list a type declares for the container: `using Inject = engine::Deps<A, B>;` asks for a
// constructor `T(A&, B&)`, `using ConstructInject = engine::Deps<A, B>;` for a method `Construct(A&, B&)`.
// Arguments are resolved left to right.
template <typename... T>
struct Deps {};

}  // namespace engine
