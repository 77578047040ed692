#pragma once
#include "engine/scene/Component.h"

namespace app {

class ViewService;

// The component at the root of every view template. A showing lasts while Active is true: Close() ends it
// (it also resets the service's CurrentView to None). A view with a closing animation overrides Close(),
// runs its animation tied to its own destroy token, and then calls FinishClose().
class PopUpView : public engine::Component {
public:
    virtual bool Active() const { return active_; }
    virtual void SetActive(bool active) { active_ = active; }
    virtual void Close();

    // Set by the view's factory when it creates the view; views built by hand may go without.
    void SetViewService(ViewService* service) { viewService_ = service; }
    ViewService* GetViewService() const { return viewService_; }

protected:
    // The two steps that end a showing: CurrentView := None, Active := false.
    void FinishClose();

private:
    bool active_ = true;
    ViewService* viewService_ = nullptr;
};

}  // namespace app
