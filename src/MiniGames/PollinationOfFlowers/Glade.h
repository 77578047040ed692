#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace app {

class Flower;

// A group of flowers on one screen of the meadow. It reports its completion once, when its last flower
// becomes pollinated.
class Glade : public engine::Component {
public:
    std::vector<Flower*> flowers;
    engine::Vector3 startBeePositionOffset{};

    engine::Vector3 StartBeePosition() const;
    bool IsCompleted() const;
    void CheckCompleted();

    engine::Event<Glade&> OnGladeCompleted;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool reported_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

using Glades = std::vector<Glade*>;

}  // namespace app
