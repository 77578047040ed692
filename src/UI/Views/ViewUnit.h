#pragma once
#include <exception>
#include <memory>

#include "UI/Views/IViewUnit.h"
#include "UI/Views/ViewFactory.h"
#include "engine/di/Types.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Delay.h"

namespace app {

// Plays showings of the view T (whose `static constexpr ViewNames ViewName` names it) through its factory.
// Each showing keeps its own view object: a Play while another showing runs ends the earlier one first (its
// view is destroyed and its Play completes), so no view object is ever left untracked, and a Stop while the
// view is still being created makes that view go as soon as it exists. The cancellation callback of a
// showing lives only as long as that showing and destroys only its own view.
template <typename T>
class ViewUnit : public IViewUnit {
public:
    using Inject = engine::Deps<ViewFactory<T>>;
    using Interfaces = engine::Types<IViewUnit>;

    explicit ViewUnit(ViewFactory<T>& factory) : factory_(factory) {}

    ViewNames View() const override { return T::ViewName; }
    bool IsPlaying() const override { return static_cast<bool>(current_); }
    bool ViewOpened() const override { return current_ && Alive(current_->view); }

    engine::Task<> Play(engine::CancellationToken token) override {
        auto showing = std::make_shared<Showing>();
        showing->token = token;
        if (current_) Abort(*current_);
        current_ = showing;
        std::exception_ptr failure;
        try {
            engine::Ref<T> view = co_await factory_.CreateView();
            if (showing->aborted) {
                factory_.DestroyView(view).Forget();
            } else {
                showing->view = view;
                ViewFactory<T>* factory = &factory_;
                std::weak_ptr<Showing> weak = showing;
                auto onCancel = [factory, weak] {
                    if (auto s = weak.lock()) factory->DestroyView(s->view).Forget();
                };
                engine::CancellationRegistration registration = token.Register(onCancel);
                co_await WaitWhilePlaying(showing);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        ClearView(showing);
        if (failure) std::rethrow_exception(failure);
    }

    engine::Task<> Stop() final {
        std::shared_ptr<Showing> showing = current_;
        if (!showing) co_return;
        if (T* view = showing->view.Get()) {
            view->Close();
        } else {
            showing->aborted = true;
        }
        std::exception_ptr failure;
        try {
            // The showing's own Play sees the end first and reports it before the stop does.
            co_await engine::NextFrame(showing->token);
            co_await WaitWhilePlaying(showing);
        } catch (...) {
            failure = std::current_exception();
        }
        ClearView(showing);
        if (failure) std::rethrow_exception(failure);
    }

protected:
    ViewFactory<T>& Factory() const { return factory_; }
    // The view of the showing that runs now, if it exists.
    T* CurrentViewObject() const { return current_ ? current_->view.Get() : nullptr; }

private:
    struct Showing {
        engine::Ref<T> view;
        engine::CancellationToken token;
        bool aborted = false;
    };

    static bool Alive(const engine::Ref<T>& view) {
        T* v = view.Get();
        return v && !v->GetGameObject().IsDestroying();
    }

    static engine::Task<> WaitWhilePlaying(std::shared_ptr<Showing> showing) {
        auto ended = [showing] {
            if (showing->aborted) return true;
            T* v = showing->view.Get();
            return !v || v->GetGameObject().IsDestroying() || !v->Active();
        };
        co_await engine::WaitUntil(ended, showing->token);
    }

    void Abort(Showing& showing) {
        showing.aborted = true;
        if (showing.view) factory_.DestroyView(showing.view).Forget();
    }

    void ClearView(const std::shared_ptr<Showing>& showing) {
        if (showing->view) factory_.DestroyView(showing->view).Forget();
        showing->view.Reset();
        if (current_ == showing) current_.reset();
    }

    ViewFactory<T>& factory_;
    std::shared_ptr<Showing> current_;
};

}  // namespace app
