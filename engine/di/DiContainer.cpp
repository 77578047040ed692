/*
 * The untemplated half of the container, working on type_info keys and void pointers. A lookup
 * finds an entry, has Materialize make the object if needed, and casts it to the key's type;
 * making it calls back into the lookup for each dependency. Two orders matter: hooks follow
 * bindings_, while release walks created_ backwards. Once a scope is disposed, lookups that reach
 * it throw.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Installer.h"
#include "engine/di/TypeName.h"

namespace engine {

namespace {

std::string Describe(const std::vector<const std::type_info*>& chain, size_t from = 0) {
    std::string text;
    for (size_t i = from; i < chain.size(); ++i) {
        if (!text.empty()) text += " -> ";
        text += TypeName(*chain[i]);
    }
    return text;
}

// Call this only from inside a catch block: the bare throw rethrows the current exception, and
// without one it terminates the process.
std::string CurrentMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

DiContainer::ResolutionFrame::ResolutionFrame(DiContainer& c, const std::type_info& type) : chain_(c.Chain()) {
    chain_.push_back(&type);
}

// Popping in the destructor keeps the chain right when a constructor throws.
DiContainer::ResolutionFrame::~ResolutionFrame() { chain_.pop_back(); }

DiContainer::DiContainer(DiContainer* parent) : parent_(parent) {}

DiContainer::~DiContainer() {
    if (!disposed_) Dispose();
}

// The whole scope tree shares the root's chain, so a message can show a path that starts in a
// child scope and goes on in its parent.
std::vector<const std::type_info*>& DiContainer::Chain() {
    DiContainer* root = this;
    while (root->parent_) root = root->parent_;
    return root->chain_;
}

void DiContainer::Install(Installer& installer) { installer.InstallBindings(*this); }

void DiContainer::CheckOpen(const std::type_info& type) const {
    if (initialized_ || disposed_) {
        throw DiError("cannot bind " + TypeName(type) + ": the container has already " +
                      (disposed_ ? "been disposed" : "run its initialise hooks"));
    }
}

DiContainer::Binding& DiContainer::AddBinding(const std::type_info& type, bool hooks) {
    CheckOpen(type);
    auto b = std::make_unique<Binding>();
    b->type = &type;
    b->hooks = hooks;
    // Each binding has its own allocation, so the raw pointers in entries_ and created_ stay valid
    // when this vector grows.
    bindings_.push_back(std::move(b));
    return *bindings_.back();
}

DiContainer::Binding& DiContainer::AddInstance(const std::type_info& type, bool hooks, void* object,
                                               std::shared_ptr<void> owned) {
    Binding& b = AddBinding(type, hooks);
    b.object = object;
    b.owned = std::move(owned);
    created_.push_back(&b);
    return b;
}

void DiContainer::RequireInstance(const void* object, const std::type_info& type) {
    if (!object) throw DiError("cannot bind a null instance of " + TypeName(type));
}

void DiContainer::AddEntry(const std::type_info& key, Binding& b, void* (*cast)(void*)) {
    // The cast is kept per key because a base may sit at a different address than the object, and
    // a void pointer cannot be adjusted without knowing both types.
    entries_[std::type_index(key)].push_back(Entry{&b, cast});
}

void* DiContainer::Materialize(Binding& b) {
    if (b.object) return b.object;
    // Still being created means the create call below has led back here. If X needs A, A needs B
    // and B needs A, the chain is X, A, B; the search starts at A, and the message reads "A -> B
    // -> A".
    if (b.creating) {
        auto& chain = Chain();
        auto first = std::find(chain.begin(), chain.end(), b.type);
        size_t from = first == chain.end() ? 0 : static_cast<size_t>(first - chain.begin());
        throw DiError("dependency cycle: " + Describe(chain, from) + " -> " + TypeName(*b.type));
    }
    b.creating = true;
    // Clears the flag on a throw too, so a later resolve tries again instead of reporting a false
    // cycle.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{b.creating};
    std::shared_ptr<void> made = b.create(*this);
    b.object = made.get();
    b.owned = std::move(made);
    // Added only after create returns, so dependencies made on the way come earlier in the list
    // and are released later.
    created_.push_back(&b);
    return b.object;
}

void* DiContainer::Find(const std::type_info& key, bool required) {
    for (DiContainer* scope = this; scope; scope = scope->parent_) {
        if (scope->disposed_) {
            throw DiError("cannot resolve " + TypeName(key) + ": the container has been disposed");
        }
        auto it = scope->entries_.find(std::type_index(key));
        if (it == scope->entries_.end()) continue;
        const auto& list = it->second;
        // The nearest scope that has the key decides: several bindings here are an error even if a
        // parent has exactly one.
        if (list.size() > 1) {
            throw DiError(TypeName(key) + " has " + std::to_string(list.size()) +
                          " bindings; resolve them with ResolveAll");
        }
        // Copied because making the object may add bindings and so move the list.
        const Entry e = list.front();
        // Made by the scope that holds the binding, so its dependencies come from there and not
        // from the child that asked.
        return e.cast(scope->Materialize(*e.binding));
    }
    // Null covers only a missing binding; for an optional lookup, duplicates, cycles and failed
    // constructors still throw.
    if (!required) return nullptr;
    std::string message = "no binding for " + TypeName(key);
    const auto& chain = Chain();
    if (!chain.empty()) message += " (needed by " + Describe(chain) + ")";
    throw DiError(message);
}

std::vector<void*> DiContainer::FindAll(const std::type_info& key) {
    std::vector<void*> out;
    CollectAll(key, out);
    return out;
}

void DiContainer::CollectAll(const std::type_info& key, std::vector<void*>& out) {
    if (parent_) parent_->CollectAll(key, out);
    if (disposed_) throw DiError("cannot resolve " + TypeName(key) + ": the container has been disposed");
    auto it = entries_.find(std::type_index(key));
    if (it == entries_.end()) return;
    // A copy: a constructor handed the container may bind while it is made, which would move the entries.
    const std::vector<Entry> list = it->second;
    for (const Entry& e : list) out.push_back(e.cast(Materialize(*e.binding)));
}

void DiContainer::Initialize() {
    if (initialized_ || disposed_) return;
    // Set before anything is created: from here CheckOpen refuses new bindings, so a constructor
    // or hook cannot grow bindings_ while the loops walk it, and a nested call returns at once.
    initialized_ = true;
    // Create everything first, so each hook sees a complete scope, then run the hooks in binding order.
    for (auto& b : bindings_) {
        if (!b->hooks) continue;
        try {
            Materialize(*b);
        } catch (...) {
            Log::Error("DI: could not create {}: {}", TypeName(*b->type), CurrentMessage());
        }
    }
    for (auto& b : bindings_) {
        // Also skips singles whose creation failed above, as their object is still null.
        if (!b->object || !b->asInitializable) continue;
        try {
            b->asInitializable(b->object)->Initialize();
        } catch (...) {
            Log::Error("DI: {}.Initialize failed: {}", TypeName(*b->type), CurrentMessage());
        }
    }
}

void DiContainer::Dispose() {
    if (disposed_) return;
    // The hooks run before disposed_ is set, so they can still resolve from this scope.
    RunDisposeHooks();
    disposed_ = true;
    // Latest first: a single is made after the dependencies it holds references to.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
        (*it)->owned.reset();
        (*it)->object = nullptr;
    }
    created_.clear();
    entries_.clear();
    bindings_.clear();
}

void DiContainer::RunDisposeHooks() {
    if (disposeHooksRun_ || disposed_) return;
    // Set before the loop, so a hook that calls Dispose() does not start the hooks again.
    disposeHooksRun_ = true;
    for (auto& b : bindings_) {
        // A lazy single that was never made has no object and is not created just to be disposed.
        if (!b->object || !b->asDisposable) continue;
        try {
            b->asDisposable(b->object)->Dispose();
        } catch (...) {
            Log::Error("DI: {}.Dispose failed: {}", TypeName(*b->type), CurrentMessage());
        }
    }
}

}  // namespace engine
