#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "UI/Views/ViewData.h"
#include "UI/Views/ViewService.h"
#include "UI/Views/ViewsAnchor.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app {

// Makes the view objects of one view: loads the template at the first showing and keeps it, instantiates it
// under the current views anchor with the project container injecting its components, and destroys a view
// when its showing ends. T is the PopUpView at the template's root.
template <typename T>
class ViewFactory {
public:
    using Inject = engine::Deps<ViewsAnchor, engine::DiContainer, ViewDataOf<T>>;

    ViewFactory(ViewsAnchor& viewsAnchor, engine::DiContainer& container, IViewData& data)
        : viewsAnchor_(viewsAnchor), container_(container), data_(data) {}
    virtual ~ViewFactory() = default;
    ViewFactory(const ViewFactory&) = delete;
    ViewFactory& operator=(const ViewFactory&) = delete;

    // Fails with the asset loader's error, or std::logic_error when the template's root lacks T.
    virtual engine::Task<engine::Ref<T>> CreateView() {
        if (!asset_) {
            std::string key = GetAsset();
            std::shared_ptr<engine::TemplateAsset> loaded = co_await engine::Assets::Load<engine::TemplateAsset>(key);
            if (asset_) {
                // Another showing loaded it meanwhile: keep one reference only.
                engine::Assets::Release(key);
            } else {
                asset_ = std::move(loaded);
                assetKey_ = std::move(key);
            }
        }
        engine::GameObject& object = asset_->Instantiate(viewsAnchor_.Anchor(), &container_);
        T* view = object.GetComponent<T>();
        if (!view) {
            object.Destroy();
            throw std::logic_error("The template \"" + assetKey_ + "\" has no view of the expected type at its root");
        }
        view->SetViewService(container_.TryResolve<ViewService>());
        co_return engine::Ref<T>(view);
    }

    // Runs before every later DestroyView, in registration order, then is forgotten.
    void RegisterTaskBeforeDestroy(std::function<engine::Task<>()> task) { tasksBeforeDestroy_.push_back(std::move(task)); }

    engine::Task<> DestroyView(engine::Ref<T> view) {
        auto tasks = std::exchange(tasksBeforeDestroy_, {});
        for (auto& task : tasks) co_await task();
        if (T* v = view.Get()) v->GetGameObject().Destroy();
    }

protected:
    std::string GetAsset() const { return data_.GetAsset(); }
    IViewData& Data() const { return data_; }
    bool HasTemplate() const { return static_cast<bool>(asset_); }
    // Lets go of the loaded template, so the next showing loads the one its data names then.
    void ReleaseTemplate() {
        if (!asset_) return;
        asset_.reset();
        engine::Assets::Release(std::exchange(assetKey_, {}));
    }

private:
    ViewsAnchor& viewsAnchor_;
    engine::DiContainer& container_;
    IViewData& data_;
    std::shared_ptr<engine::TemplateAsset> asset_;
    std::string assetKey_;
    std::vector<std::function<engine::Task<>()>> tasksBeforeDestroy_;
};

}  // namespace app
