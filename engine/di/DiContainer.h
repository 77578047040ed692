#pragma once
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/DiError.h"
#include "engine/di/Factory.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace engine {

class Installer;

// One dependency-injection scope: the project's, or a scene's with the project's as parent. Main thread only.
//
// Bindings answer Resolve<K>() for their keys. A key bound several times is a list: ResolveAll<K>() returns
// the parent's entries then this scope's, each in binding order, while Resolve<K>() on it is an error.
// A scope without a binding for a key asks its parent. A single is created lazily, by the scope that holds
// its binding, with its dependencies from that scope: the constructor's from `using Inject = Deps<...>`
// (default construction without it), then `Construct(...)` when the type declares `ConstructInject`.
// Nothing is validated before it is resolved, so a binding that can never be built costs nothing unused.
//
// Hooks: Initialize() creates every BindInterfacesAndSelf single and calls IInitializable::Initialize on
// them in binding order, once; Dispose() (or the destructor) calls IDisposable::Dispose on the created ones in
// binding order, then releases what the scope owns, latest created first. A hook or a creation that throws
// is logged as an error naming the type, and the rest still run. Bindings are closed once Initialize starts.
// A parent must outlive its children.
class DiContainer {
public:
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return parent_; }

    void Install(Installer& installer);

    // A lazily created single, answering for T only. No hooks.
    template <typename T>
    void BindSingle() {
        AssertConstructible<T>();
        Binding& b = AddBinding(typeid(T), false);
        b.create = &CreateErased<T>;
        AddKey<T, T>(b);
    }

    // A lazily created single answering for T and each of T::Interfaces, with the hooks T implements.
    template <typename T>
    void BindInterfacesAndSelf() {
        AssertConstructible<T>();
        Binding& b = AddBinding(typeid(T), true);
        b.create = &CreateErased<T>;
        AddHookKeys<T>(b);
    }
    // The same for an object that exists already (a scene component, say): not owned.
    template <typename T>
    void BindInterfacesAndSelf(T& existing) {
        AddHookKeys<T>(AddInstance(typeid(T), true, &existing, nullptr));
    }
    // The same for an object the scope takes ownership of.
    template <typename T>
    void BindInterfacesAndSelf(std::shared_ptr<T> owned) {
        RequireInstance(owned.get(), typeid(T));
        T* object = owned.get();
        AddHookKeys<T>(AddInstance(typeid(T), true, object, std::move(owned)));
    }

    // An existing object answering for T, not owned. No hooks.
    template <typename T>
    void BindInstance(T& existing) {
        AddKey<T, T>(AddInstance(typeid(T), false, &existing, nullptr));
    }
    // An object answering for T, owned by the scope. No hooks.
    template <typename T>
    void BindInstance(std::shared_ptr<T> owned) {
        RequireInstance(owned.get(), typeid(T));
        T* object = owned.get();
        AddKey<T, T>(AddInstance(typeid(T), false, object, std::move(owned)));
    }

    // Binds Factory<T>, which calls make with this scope on every Create(). T itself is not bound.
    template <typename T>
    void BindFactory(std::function<std::shared_ptr<T>(DiContainer&)> make) {
        BindInstance(std::make_shared<Factory<T>>(*this, std::move(make)));
    }

    // The one binding of T here or in a parent; the container answers for itself. Throws DiError when
    // nothing binds T, when several do, or on a dependency cycle.
    template <typename T>
    T& Resolve() {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, DiContainer>) {
            return *this;
        } else {
            return *static_cast<T*>(Find(typeid(T), true));
        }
    }

    // As Resolve, but null when nothing binds T.
    template <typename T>
    T* TryResolve() {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, DiContainer>) {
            return this;
        } else {
            return static_cast<T*>(Find(typeid(T), false));
        }
    }

    // Every binding of T: the parents' first, then this scope's, each in binding order. Creates lazy singles.
    template <typename T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (void* p : FindAll(typeid(T))) all.push_back(static_cast<T*>(p));
        return all;
    }

    // A new T with its dependencies from this scope, not bound and owned by the caller.
    template <typename T>
    std::shared_ptr<T> Instantiate() {
        AssertConstructible<T>();
        return Create<T>(*this);
    }

    // Member injection: calls obj.Construct(...) with the dependencies of T::ConstructInject; a type that
    // declares none is left alone. The scene module calls it on each component it creates.
    template <typename T>
    void Inject(T& obj) {
        if constexpr (requires { typename T::ConstructInject; }) {
            ResolutionFrame frame(*this, typeid(T));
            CallConstruct(*this, obj, typename T::ConstructInject{});
        }
    }

    void Initialize();
    void Dispose();
    // The Dispose hooks alone, once, keeping every object alive: a scene runs them before its objects go and
    // releases the services after, so nothing is freed while a component may still reach it.
    void RunDisposeHooks();
    bool IsInitialized() const { return initialized_; }
    bool IsDisposed() const { return disposed_; }

private:
    struct Binding {
        const std::type_info* type = nullptr;  // the concrete type, for messages
        std::shared_ptr<void> (*create)(DiContainer&) = nullptr;  // null for instances
        std::shared_ptr<void> owned;
        void* object = nullptr;  // the T*, as void*
        IInitializable* (*asInitializable)(void*) = nullptr;
        IDisposable* (*asDisposable)(void*) = nullptr;
        bool hooks = false;
        bool creating = false;
    };
    struct Entry {
        Binding* binding;
        void* (*cast)(void*);  // T* as void* -> key* as void*
    };

    // Keeps the chain of types under construction, for cycle and missing-binding messages.
    class ResolutionFrame {
    public:
        ResolutionFrame(DiContainer& c, const std::type_info& type);
        ~ResolutionFrame();
        ResolutionFrame(const ResolutionFrame&) = delete;
        ResolutionFrame& operator=(const ResolutionFrame&) = delete;

    private:
        std::vector<const std::type_info*>& chain_;
    };

    template <typename T>
    static void AssertConstructible() {
        static_assert(!std::is_abstract_v<T>, "an abstract type cannot be created; bind a concrete type");
        if constexpr (requires { typename T::Inject; }) {
            static_assert(IsDeps<typename T::Inject>::value, "T::Inject must be engine::Deps<...>");
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "a type without `using Inject = engine::Deps<...>` needs a default constructor");
        }
    }

    template <typename D>
    struct IsDeps : std::false_type {};
    template <typename... A>
    struct IsDeps<Deps<A...>> : std::true_type {};

    template <typename T>
    static std::shared_ptr<T> Create(DiContainer& c) {
        ResolutionFrame frame(c, typeid(T));
        std::shared_ptr<T> obj;
        if constexpr (requires { typename T::Inject; }) {
            obj = MakeWith<T>(c, typename T::Inject{});
        } else {
            obj = std::make_shared<T>();
        }
        if constexpr (requires { typename T::ConstructInject; }) {
            CallConstruct(c, *obj, typename T::ConstructInject{});
        }
        return obj;
    }

    template <typename T>
    static std::shared_ptr<void> CreateErased(DiContainer& c) {
        return Create<T>(c);
    }

    template <typename T, typename... A>
    static std::shared_ptr<T> MakeWith(DiContainer& c, Deps<A...>) {
        static_assert(std::is_constructible_v<T, A&...>, "T::Inject does not match a constructor T(A&...)");
        // A braced list resolves left to right, so lazy singles are created in declaration order.
        std::tuple<A&...> args{c.Resolve<A>()...};
        return std::apply([](A&... a) { return std::make_shared<T>(a...); }, args);
    }

    template <typename T, typename... A>
    static void CallConstruct(DiContainer& c, T& obj, Deps<A...>) {
        std::tuple<A&...> args{c.Resolve<A>()...};
        std::apply([&obj](A&... a) { obj.Construct(a...); }, args);
    }

    template <typename T, typename K>
    void AddKey(Binding& b) {
        static_assert(std::is_base_of_v<K, T>, "each of T::Interfaces must be a base of T");
        AddEntry(typeid(K), b, [](void* p) -> void* { return static_cast<K*>(static_cast<T*>(p)); });
    }

    template <typename T, typename... I>
    void AddInterfaceKeys(Binding& b, Types<I...>) {
        (AddKey<T, I>(b), ...);
    }

    template <typename T>
    void AddHookKeys(Binding& b) {
        AddKey<T, T>(b);
        if constexpr (requires { typename T::Interfaces; }) {
            AddInterfaceKeys<T>(b, typename T::Interfaces{});
        }
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            b.asInitializable = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
        }
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            b.asDisposable = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
        }
    }

    Binding& AddBinding(const std::type_info& type, bool hooks);
    Binding& AddInstance(const std::type_info& type, bool hooks, void* object, std::shared_ptr<void> owned);
    static void RequireInstance(const void* object, const std::type_info& type);
    void AddEntry(const std::type_info& key, Binding& b, void* (*cast)(void*));
    void* Find(const std::type_info& key, bool required);
    std::vector<void*> FindAll(const std::type_info& key);
    void CollectAll(const std::type_info& key, std::vector<void*>& out);
    void* Materialize(Binding& b);
    void CheckOpen(const std::type_info& type) const;
    std::vector<const std::type_info*>& Chain();

    DiContainer* parent_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<std::type_index, std::vector<Entry>> entries_;
    std::vector<Binding*> created_;  // instances and made singles, in the order they came to exist
    std::vector<const std::type_info*> chain_;  // used at the root scope only
    bool initialized_ = false;
    bool disposeHooksRun_ = false;
    bool disposed_ = false;
};

}  // namespace engine
