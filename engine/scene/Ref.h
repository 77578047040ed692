#pragma once
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// A weak handle to a scene object or component: reads as null once the object has been destroyed, so
// holders never touch freed memory. Cheap to copy; compare with == like a pointer.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), handle_(object ? object->Handle() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.RawUnchecked()), handle_(other.HandleUnchecked()) {}

    T* Get() const { return handle_ && handle_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        handle_.reset();
    }

    T* RawUnchecked() const { return ptr_; }
    const std::shared_ptr<ObjectHandle>& HandleUnchecked() const { return handle_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectHandle> handle_;
};

// Downcasts a ref (null when the object is gone or of another type).
template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine
