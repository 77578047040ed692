#pragma once
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/tasks/CancellationToken.h"

namespace engine {

class DiContainer;
class GameObject;
class Transform;

// Behaviour attached to a GameObject. Hooks run on the main thread in this order: Awake (once, when the
// object is first active in the hierarchy), OnEnable (each time it becomes active and enabled), Start (once,
// before its first Update), Update / LateUpdate (each frame while active and enabled), OnDisable, OnDestroy
// (once, only after Awake). Objects built together (a scene, a template) get all their fields set and their
// Construct injection before any of their Awake runs. An exception in a hook is logged; the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // Destroys this component at the end of the frame.
    void Destroy();

    // Cancelled just before OnDestroy; tie waits started by this component to it.
    CancellationToken DestroyToken();

    template <typename T>
    T* GetComponent() const;

    // A readable type name for diagnostics.
    virtual std::string TypeName() const;

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    void CallAwake();
    void CallEnable();
    void CallDisable();
    void CallStart();
    void CallUpdate();
    void CallLateUpdate();
    void CallDestroy();
    template <typename F>
    void Guard(const char* hook, F&& f);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyRequested_ = false;
    bool pendingConstruction_ = false;
    void (*inject_)(Component&, DiContainer&) = nullptr;
    DiContainer* constructionContainer_ = nullptr;
    std::unique_ptr<CancellationTokenSource> destroyCts_;
};

}  // namespace engine
