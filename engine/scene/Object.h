#pragma once
#include <memory>

namespace engine {

// Shared liveness record of one scene object; Ref<T> reads through it.
struct ObjectHandle {
    bool alive = true;
};

// Base of everything a scene owns (game objects and components). Non-copyable; identity is the address,
// liveness is the handle, which outlives the object and reads dead once it is destroyed.
class Object {
public:
    Object() : handle_(std::make_shared<ObjectHandle>()) {}
    virtual ~Object() { handle_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace engine
