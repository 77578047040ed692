#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace app {

// A stand-in screen for a scene whose real content comes later: it names itself and offers one button that
// completes it. Complete() is what the button calls; it acts once per showing.
class PlaceholderScreen : public engine::Component {
public:
    std::string title;
    std::function<void()> onComplete;

    void Complete();
    bool IsCompleted() const { return completed_; }

protected:
    void Start() override;

private:
    bool completed_ = false;
};

}  // namespace app
