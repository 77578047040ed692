#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "UI/Views/ViewData.h"
#include "UI/Views/ViewFactory.h"
#include "UI/Views/ViewUnit.h"
#include "engine/di/DiContainer.h"

namespace app {

// Registers the pieces of one view in the project container, each as a single instance: the unit (it answers
// for IViewUnit), the factory, then the data asset. A view with a unit, factory or data of its own names
// them; a factory subclass answers for ViewFactory<TView> through its `Interfaces`, and a data subclass of
// ViewDataOf<TView> likewise.
struct ViewBinder {
    template <typename TView, typename TUnit = ViewUnit<TView>, typename TFactory = ViewFactory<TView>,
              typename TData = ViewDataOf<TView>>
    static void Bind(engine::DiContainer& container, std::shared_ptr<TData> data) {
        static_assert(std::is_base_of_v<IViewUnit, TUnit>);
        container.BindInterfacesAndSelf<TUnit>();
        BindFactory<TView, TFactory>(container);
        BindData<TView, TData>(container, std::move(data));
    }

    // The factory before the unit, the order the language view keeps.
    template <typename TView, typename TUnit = ViewUnit<TView>, typename TFactory = ViewFactory<TView>,
              typename TData = ViewDataOf<TView>>
    static void BindFactoryFirst(engine::DiContainer& container, std::shared_ptr<TData> data) {
        BindFactory<TView, TFactory>(container);
        container.BindInterfacesAndSelf<TUnit>();
        BindData<TView, TData>(container, std::move(data));
    }

private:
    template <typename TView, typename TFactory>
    static void BindFactory(engine::DiContainer& container) {
        if constexpr (std::is_same_v<TFactory, ViewFactory<TView>>) {
            container.BindSingle<TFactory>();
        } else {
            container.BindInterfacesAndSelf<TFactory>();
        }
    }
    template <typename TView, typename TData>
    static void BindData(engine::DiContainer& container, std::shared_ptr<TData> data) {
        if constexpr (std::is_same_v<TData, ViewDataOf<TView>>) {
            container.BindInstance<TData>(std::move(data));
        } else {
            container.BindInterfacesAndSelf<TData>(std::move(data));
        }
    }
};

}  // namespace app
