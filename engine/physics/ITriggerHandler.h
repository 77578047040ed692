#pragma once

namespace engine {

class Collider2D;

// Implemented by a component (next to Component in its bases) that wants to hear about overlaps of the
// colliders on its object. Called from the fixed step, or at once when a collider stops taking part, only
// while the component is enabled, its object active and not being destroyed. `other` is alive for the call;
// keep a Ref<Collider2D> to hold on to it.
class ITriggerHandler {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~ITriggerHandler() = default;
};

}  // namespace engine
