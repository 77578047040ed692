/*
 * Keeps the registered colliders, finds which pairs overlap at each fixed step, reports the
 * changes to components, and answers point and ray queries. A step refreshes outlines and tree
 * proxies, turns tree hits into candidate pairs, tests those exactly, then compares the result
 * with pairs_, the sorted keys of pairs already reported. Handlers may disable or destroy
 * colliders while this runs, so changes are held as ids and looked up again before delivery.
 * Queries skip the tree and scan the collider list with freshly built outlines, so they see
 * movement since the last step.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

bool InMask(const Collider2D& c, int layerMask) {
    int layer = c.Layer();
    // A layer outside 0..31 has no bit in the mask, and shifting by it would be undefined, so it
    // matches only the full mask.
    if (layer < 0 || layer > 31) return layerMask == Physics2D::AllLayers;
    // Layer 3 with mask 8 gives 8 >> 3 = 1, a match.
    return (static_cast<uint32_t>(layerMask) >> layer) & 1u;
}

}  // namespace

// Adds the broad-phase partners of one re-inserted proxy to the candidate list.
struct Physics2D::TreeQuery {
    Physics2D* world;
    Collider2D* self;

    // The tree calls this for each proxy whose fattened box meets the searched one; returning true
    // keeps the search going. Two colliders that both moved find each other twice, and the key set
    // admits the pair once.
    bool QueryCallback(int32 proxyId) {
        auto* other = static_cast<Collider2D*>(world->tree_.GetUserData(proxyId));
        // Colliders of one object never pair.
        if (other == self || &other->GetGameObject() == &self->GetGameObject()) return true;
        uint64_t key = Key(self->id_, other->id_);
        if (world->candidateKeys_.insert(key).second) {
            bool selfFirst = self->id_ < other->id_;
            world->candidates_.push_back({key, selfFirst ? self : other, selfFirst ? other : self});
        }
        return true;
    }
};

Physics2D::Physics2D(Runtime& runtime) : runtime_(runtime) {
    phase_ = runtime_.AddPhaseCallback(FramePhase::FixedUpdate, 0, [this] { SimulateTriggers(); });
}

Physics2D::~Physics2D() {
    runtime_.RemovePhaseCallback(phase_);
    // Colliders can outlive the world; clearing world_ keeps their later OnDisable or destructor
    // from calling into it.
    for (auto* c : colliders_) {
        c->world_ = nullptr;
        c->proxy_ = -1;
    }
}

// The lower id goes in the high half, so both argument orders give one key: ids 7 and 2 become (2
// << 32) | 7.
uint64_t Physics2D::Key(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

bool Physics2D::HasPair(uint64_t key) const { return std::binary_search(pairs_.begin(), pairs_.end(), key); }

bool Physics2D::ErasePair(uint64_t key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key);
    if (it == pairs_.end() || *it != key) return false;
    pairs_.erase(it);
    return true;
}

Collider2D* Physics2D::Find(uint32_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void Physics2D::Register(Collider2D& c) {
    c.world_ = this;
    // A new id for each registration means a re-enabled collider starts with no reported pairs,
    // and touching neighbours enter again.
    c.id_ = nextId_++;
    c.proxy_ = -1;
    // slot_ mirrors the index in colliders_, so Unregister needs no search.
    c.slot_ = colliders_.size();
    colliders_.push_back(&c);
    byId_[c.id_] = &c;
}

// Clears what depends on the proxy along with it. A candidate left behind would make the narrow
// phase ask the tree for the box of proxy -1.
void Physics2D::DropProxy(Collider2D& c) {
    if (c.proxy_ < 0) return;
    tree_.DestroyProxy(c.proxy_);
    c.proxy_ = -1;
    moved_.erase(std::remove(moved_.begin(), moved_.end(), &c), moved_.end());
    auto end = std::remove_if(candidates_.begin(), candidates_.end(), [&](const Candidate& p) {
        if (p.a != &c && p.b != &c) return false;
        // The key goes too, or TreeQuery would take the pair for already listed and not add it
        // again.
        candidateKeys_.erase(p.key);
        return true;
    });
    candidates_.erase(end, candidates_.end());
}

void Physics2D::Unregister(Collider2D& c, bool notify) {
    Collider2D* last = colliders_.back();
    // The last entry fills the hole and takes over the slot; when c is itself the last, these
    // writes change nothing.
    colliders_[c.slot_] = last;
    last->slot_ = c.slot_;
    colliders_.pop_back();
    byId_.erase(c.id_);
    DropProxy(c);
    c.world_ = nullptr;

    std::vector<uint64_t> gone;
    // pairs_ is sorted, so gone comes out sorted as well, which the binary search below needs.
    for (uint64_t key : pairs_) {
        if (static_cast<uint32_t>(key >> 32) == c.id_ || static_cast<uint32_t>(key) == c.id_) gone.push_back(key);
    }
    if (gone.empty()) return;
    // Pairs go before any handler runs, so a handler that disables the other collider finds
    // nothing left to report and no exit is sent twice.
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [&](uint64_t k) { return std::binary_search(gone.begin(), gone.end(), k); }),
                 pairs_.end());
    if (!notify || runtime_.ShuttingDown()) return;
    for (uint64_t key : gone) {
        uint32_t otherId = static_cast<uint32_t>(key >> 32) == c.id_ ? static_cast<uint32_t>(key)
                                                                      : static_cast<uint32_t>(key >> 32);
        Collider2D* other = Find(otherId);
        if (!other) continue;
        // The higher-id side of a half-delivered enter never heard it, so it hears no exit either.
        bool half = key == halfEntered_;
        Ref<Collider2D> self(c), keep(other);
        // In a half-delivered enter with c as id 5 and the other as id 2, only the other heard the
        // enter, so only it gets the exit.
        if (!half || other->id_ < c.id_) Notify(*other, c, key, false);
        if (self && keep && (!half || c.id_ < other->id_)) Notify(c, *other, key, false);
    }
}

// Tells the handlers on one side of a pair. They are gathered as Refs first, because a handler may
// add or destroy components and upset a loop over Components().
void Physics2D::Notify(Collider2D& self, Collider2D& other, uint64_t key, bool enter) {
    Ref<Collider2D> selfRef(self), otherRef(other);
    std::vector<std::pair<Ref<Component>, ITriggerHandler*>> handlers;
    for (auto& c : self.GetGameObject().Components()) {
        if (auto* h = dynamic_cast<ITriggerHandler*>(c.get())) handlers.emplace_back(Ref<Component>(c.get()), h);
    }
    for (auto& [ref, handler] : handlers) {
        // An earlier handler may have destroyed a collider or, by disabling one, withdrawn the
        // pair. An exit skips the pair check because its key is already erased.
        if (!selfRef || !otherRef || (enter && !HasPair(key))) return;
        Component* comp = ref.Get();
        if (!comp || !comp->IsActiveAndEnabled() || comp->GetGameObject().IsDestroying()) continue;
        // A handler that throws is logged and the rest still run, so one failing component does
        // not stop the step.
        try {
            if (enter) {
                handler->OnTriggerEnter2D(*otherRef);
            } else {
                handler->OnTriggerExit2D(*otherRef);
            }
        } catch (const std::exception& e) {
            Log::Error("Exception in {}.{} on \"{}\": {}", comp->TypeName(),
                       enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", comp->Name(), e.what());
        } catch (...) {
            Log::Error("Exception in {}.{} on \"{}\"", comp->TypeName(),
                       enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", comp->Name());
        }
    }
}

void Physics2D::SimulateTriggers() {
    // Broad phase: refresh each outline and its proxy. The tree re-inserts a proxy only when it leaves its
    // fattened box, and only re-inserted proxies are searched for new candidates.
    moved_.clear();
    for (auto* c : colliders_) {
        const ColliderShape& s = c->UpdateShape();
        if (s.Empty()) {
            // With no proxy it has no candidates, so pairs reported earlier turn into exits below.
            DropProxy(*c);
        } else if (c->proxy_ < 0) {
            c->proxy_ = tree_.CreateProxy(s.Aabb(), c);
            moved_.push_back(c);
        } else if (tree_.MoveProxy(c->proxy_, s.Aabb(), b2Vec2(0.0f, 0.0f))) {
            moved_.push_back(c);
        }
    }
    // Searching waits until the proxies are up to date, so colliders that moved in the same step
    // meet at their new places.
    for (auto* c : moved_) {
        TreeQuery query{this, c};
        // Searching with the fattened box lists a pair before its outlines touch, so it is not
        // missed while both stay inside their boxes and are not re-inserted.
        tree_.Query(&query, tree_.GetFatAABB(c->proxy_));
    }
    // Narrow phase over the candidates; pairs whose fattened boxes came apart leave the list.
    current_.clear();
    for (size_t i = 0; i < candidates_.size();) {
        Candidate& p = candidates_[i];
        if (!b2TestOverlap(tree_.GetFatAABB(p.a->proxy_), tree_.GetFatAABB(p.b->proxy_))) {
            candidateKeys_.erase(p.key);
            // The last candidate moves into this index, so i stays put and it is tested next.
            p = candidates_.back();
            candidates_.pop_back();
            continue;
        }
        // Uses the outlines rebuilt at the start of this step; no handler has run since.
        if (p.a->shape_->Overlaps(*p.b->shape_)) current_.push_back(p.key);
        ++i;
    }
    std::sort(current_.begin(), current_.end());

    // Exits: pairs delivered before and no longer touching.
    changes_.clear();
    // If pairs_ holds A and B and current_ holds B and C, A exits, C enters and B stays silent.
    // Both lists must be sorted.
    std::set_difference(pairs_.begin(), pairs_.end(), current_.begin(), current_.end(), std::back_inserter(changes_));
    std::vector<uint64_t> exits = changes_;
    changes_.clear();
    std::set_difference(current_.begin(), current_.end(), pairs_.begin(), pairs_.end(), std::back_inserter(changes_));
    std::vector<uint64_t> enters = changes_;

    // Handlers run below and may change the world; each pair is checked again just before delivery.
    for (uint64_t key : exits) {
        // False when an earlier handler unregistered one of the two, since Unregister has then
        // dealt with the pair.
        if (!ErasePair(key)) continue;
        Collider2D* a = Find(static_cast<uint32_t>(key >> 32));
        Collider2D* b = Find(static_cast<uint32_t>(key));
        if (!a || !b) continue;
        Ref<Collider2D> ra(a), rb(b);
        Notify(*a, *b, key, false);
        if (ra && rb) Notify(*b, *a, key, false);
    }
    for (uint64_t key : enters) {
        Collider2D* a = Find(static_cast<uint32_t>(key >> 32));
        Collider2D* b = Find(static_cast<uint32_t>(key));
        if (!a || !b || HasPair(key)) continue;
        // Recorded before the handlers run, so that if one disables a collider, Unregister finds
        // the pair and sends the exit. Inserting at the lower bound keeps pairs_ sorted.
        pairs_.insert(std::lower_bound(pairs_.begin(), pairs_.end(), key), key);
        Ref<Collider2D> ra(a), rb(b);
        // Marks that only the lower-id side is being told, which Unregister reads. Zero can stand
        // for none, since the larger id of a pair is above 0.
        halfEntered_ = key;
        Notify(*a, *b, key, true);
        halfEntered_ = 0;
        if (ra && rb) Notify(*b, *a, key, true);
    }
}

// Smaller z comes first, and equal z puts the later registration first: ids 4 and 9 at z 0 and id
// 2 at z -1 give 2, 9, 4.
std::vector<Collider2D*> Physics2D::Sorted(std::vector<Collider2D*> list) const {
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(list.size());
    for (auto* c : list) keyed.emplace_back(c->GetTransform().Position().z, c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        return x.second->id_ > y.second->id_;
    });
    for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].second;
    return list;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<Collider2D*> hits;
    for (auto* c : colliders_) {
        if (InMask(*c, layerMask) && c->UpdateShape().Contains(point)) hits.push_back(c);
    }
    return Sorted(std::move(hits));
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) const {
    auto hits = OverlapPointAll(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) const {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.Normalized();
    // A zero direction gives no ray, and the negated test also turns away a NaN distance.
    if (dir == Vector2::Zero() || !(distance >= 0.0f)) return hits;
    std::vector<Collider2D*> candidates;
    for (auto* c : colliders_) {
        if (InMask(*c, layerMask)) candidates.push_back(c);
    }
    for (auto* c : Sorted(std::move(candidates))) {
        const ColliderShape& s = c->UpdateShape();
        if (s.Empty()) continue;
        // Box2D reports no hit for a ray that starts inside a shape, so this case is answered
        // here, at distance 0 with the normal facing back along the ray.
        if (s.Contains(origin)) {
            hits.push_back({c, origin, -dir, 0.0f});
            continue;
        }
        float length = distance;
        if (length == Infinity) {
            // Far enough to cross the whole outline, short enough to keep the fraction precise.
            Rect b = s.Bounds();
            // For a 2 by 2 box centred 10 away this gives 10 + 2.83 + 1 = 13.83.
            length = Vector2::Distance(origin, b.Center()) + b.Size().Length() + 1.0f;
        }
        // A ray of no length can only hit what contains its origin, handled above.
        if (length <= 0.0f) continue;
        if (auto hit = s.RayCast(origin, origin + dir * length)) {
            // The fraction is relative to the length actually cast: 0.25 of 8 is 2.
            float d = hit->fraction * length;
            hits.push_back({c, origin + dir * d, hit->normal, d});
        }
    }
    // A stable sort keeps the z and id order among equal distances, such as several colliders
    // around the origin at 0.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               int layerMask) const {
    // Builds the full sorted list and takes its first entry, so it costs as much as RaycastAll.
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
