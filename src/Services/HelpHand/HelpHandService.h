#pragma once
#include <string_view>
#include <vector>

#include "Services/HelpHand/HelpHand.h"
#include "Services/HelpHand/HelpHandFactory.h"
#include "Services/HelpHand/HelpHandSequenceBuilder.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace app {

// Hands out pointer hands for demonstrations. The pool keeps every hand made, in creation order; they live
// in the persistent scene and are never destroyed here, so the pool grows only to the largest number of
// demonstrations shown at once. A hand destroyed anyway (left under an object of a scene that unloaded)
// leaves the pool. Create takes the earliest-made free hand (a new one when all are taken), puts it on
// `layer` with `sortingOrder` at the anchor's world position plus `offset`, shows it fully transparent, and
// returns the shared builder started on it.
class HelpHandService {
public:
    static constexpr std::string_view DefaultLayer = "HelpHand";
    using Inject = engine::Deps<HelpHandSequenceBuilder, HelpHandFactory>;

    HelpHandService(HelpHandSequenceBuilder& sequenceBuilder, HelpHandFactory& factory)
        : sequenceBuilder_(sequenceBuilder), factory_(factory) {}

    HelpHandSequenceBuilder& Create(const engine::Transform& anchor);
    HelpHandSequenceBuilder& Create(const engine::Transform& anchor, engine::Vector3 offset,
                                    std::string_view layer = DefaultLayer);
    HelpHandSequenceBuilder& Create(const engine::Transform& anchor, engine::Vector3 offset, int sortingOrder,
                                    std::string_view layer = DefaultLayer);

    std::vector<HelpHand*> Pool() const;

private:
    struct PooledHand {
        engine::Ref<HelpHand> hand;
        engine::Subscription destroyed;
    };
    HelpHand& TakeFree();

    HelpHandSequenceBuilder& sequenceBuilder_;
    HelpHandFactory& factory_;
    std::vector<PooledHand> helpHandsPool_;
};

}  // namespace app
