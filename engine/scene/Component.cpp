/*
 * Runs a component's hooks behind state flags, so that Awake, Start and OnDestroy happen at most
 * once and OnEnable and OnDisable alternate. The Call methods are driven by the owning object when
 * its active state changes, by the scene's frame passes and teardown, and by SetEnabled. Each hook
 * goes through Guard, which keeps its exceptions from reaching the caller. Destroy only queues the
 * component with the scene manager; CallDestroy does the teardown.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The demangled buffer is malloc'd, so it is copied before the free; if demangling fails, the
    // mangled name serves.
    std::string out = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return out;
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // During construction, or on an inactive object, only the flag changes; CallEnable tests it
    // when activation comes.
    if (pendingConstruction_ || destroyed_ || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        CallEnable();
    } else {
        CallDisable();
    }
}

void Component::Destroy() {
    if (destroyRequested_ || destroyed_) return;
    destroyRequested_ = true;
    owner_->GetScene().Manager().markedComponents_.push_back(this);
}

CancellationToken Component::DestroyToken() {
    // Created on first use; after destruction the token comes back already cancelled.
    if (!destroyCts_) {
        destroyCts_ = std::make_unique<CancellationTokenSource>();
        if (destroyed_) destroyCts_->Cancel();
    }
    return destroyCts_->Token();
}

template <typename F>
void Component::Guard(const char* hook, F&& f) {
    try {
        f();
    } catch (const OperationCanceled&) {
        // A hook awaiting something cancelled by its own teardown: expected.
    } catch (const std::exception& e) {
        Log::Error("Exception in {}.{} on \"{}\": {}", TypeName(), hook, Name(), e.what());
    } catch (...) {
        Log::Error("Exception in {}.{} on \"{}\"", TypeName(), hook, Name());
    }
}

void Component::CallAwake() {
    if (awoken_ || destroyed_) return;
    // Set before the hook, so a re-entrant call does nothing and an Awake that throws is not
    // retried.
    awoken_ = true;
    Guard("Awake", [this] { Awake(); });
}

void Component::CallEnable() {
    if (enableCalled_ || destroyed_ || !enabled_) return;
    enableCalled_ = true;
    Guard("OnEnable", [this] { OnEnable(); });
}

void Component::CallDisable() {
    // Tests enableCalled_ rather than enabled_, which SetEnabled(false) has already cleared by
    // now.
    if (!enableCalled_) return;
    enableCalled_ = false;
    Guard("OnDisable", [this] { OnDisable(); });
}

void Component::CallStart() {
    if (started_) return;
    started_ = true;
    Guard("Start", [this] { Start(); });
}

void Component::CallUpdate() {
    Guard("Update", [this] { Update(); });
}

void Component::CallLateUpdate() {
    Guard("LateUpdate", [this] { LateUpdate(); });
}

void Component::CallDestroy() {
    if (destroyed_) return;
    if (destroyCts_) destroyCts_->Cancel();
    bool awoken = awoken_;
    // Set before OnDestroy, so component lookups made from the hook skip this one.
    destroyed_ = true;
    if (awoken) Guard("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace engine
