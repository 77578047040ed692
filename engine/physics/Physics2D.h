#pragma once
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The 2D collision world of the current runtime: every collider that takes part (enabled, object active in
// the hierarchy) and the trigger pairs between them.
//
// Queries read the current transforms. Results come nearest the camera first: ascending world z, and among
// equal z the collider that started taking part most recently first. A layer mask has bit (1 << layer) set
// for each layer to include.
//
// Triggers: each fixed step (50 Hz) finds the pairs of colliders on different objects whose outlines touch
// or overlap, and calls OnTriggerEnter2D on the handlers of both objects for each new pair and
// OnTriggerExit2D for each pair that came apart (exits first, then enters, each in a stable order). A
// collider that stops taking part while in a pair (disabled, object deactivated or destroyed) gives the exit
// at once, while it is still alive; its own object's handlers hear it only if they are still active, and a
// side whose enter was cut short by that very change hears neither.
// Handlers may enable, disable and destroy anything; a pair whose collider went meanwhile is skipped.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(Runtime& runtime);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static Physics2D& Current() { return Runtime::Current().Service<Physics2D>(); }

    // The first collider of OverlapPointAll, or nullptr.
    Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers) const;
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers) const;

    // The nearest hit along the ray within `distance`. A ray starting inside a collider hits it at the origin.
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                        int layerMask = AllLayers) const;
    // Every hit, nearest first (equal distances in query order).
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                         int layerMask = AllLayers) const;

    size_t ColliderCount() const { return colliders_.size(); }
    size_t TouchingPairCount() const { return pairs_.size(); }

    // One trigger pass; the fixed step runs it.
    void SimulateTriggers();

private:
    friend class Collider2D;
    struct TreeQuery;
    // Two colliders whose fattened boxes overlap: the only pairs the narrow phase looks at.
    struct Candidate {
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
    };

    void Register(Collider2D& c);
    void DropProxy(Collider2D& c);
    void Unregister(Collider2D& c, bool notify);
    static uint64_t Key(uint32_t a, uint32_t b);
    bool HasPair(uint64_t key) const;
    bool ErasePair(uint64_t key);
    Collider2D* Find(uint32_t id) const;
    void Notify(Collider2D& self, Collider2D& other, uint64_t key, bool enter);
    std::vector<Collider2D*> Sorted(std::vector<Collider2D*> list) const;

    Runtime& runtime_;
    Runtime::PhaseId phase_;
    std::vector<Collider2D*> colliders_;
    std::unordered_map<uint32_t, Collider2D*> byId_;
    uint32_t nextId_ = 1;
    b2DynamicTree tree_;
    std::vector<Collider2D*> moved_;  // proxies re-inserted this step: only they can gain candidates
    std::vector<Candidate> candidates_;
    std::unordered_set<uint64_t> candidateKeys_;
    std::vector<uint64_t> pairs_;  // sorted: the pairs whose enter has been delivered
    uint64_t halfEntered_ = 0;     // a pair whose enter has reached its lower-id side only
    std::vector<uint64_t> current_;
    std::vector<uint64_t> changes_;
};

}  // namespace engine
