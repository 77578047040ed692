/*
 * Holds the three phases' side lists and object-to-place maps and answers lookups on them.
 * PhaseObjects merges the side lists once, on first use, and later calls return the stored copies.
 * ShowObjectsByState records the phase that BelongsToRightSide reads, while GetLocationFor takes
 * its phase from the caller.
 */
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"

#include <algorithm>
#include <stdexcept>

#include "MiniGames/SelectSide/Location.h"
#include "MiniGames/SelectSide/ObjectForPlacement.h"
#include "engine/scene/GameObject.h"

namespace app {

const ObjectsForPlacementContainer::Objects& ObjectsForPlacementContainer::PhaseObjects(int phase) {
    // The side lists must be filled before the first call, because built_ prevents a second merge.
    // Left {a, b} and right {c} give {a, b, c}.
    if (!built_) {
        const Objects* left[] = {&leftSideObjects, &leftSideObjects2, &leftSideObjects3};
        const Objects* right[] = {&rightSideObjects, &rightSideObjects2, &rightSideObjects3};
        for (int i = 0; i < PhaseCount; ++i) {
            auto& list = objectsForPlacements_[i];
            list = *left[i];
            list.insert(list.end(), right[i]->begin(), right[i]->end());
            allObjectsForPlacements_.insert(allObjectsForPlacements_.end(), list.begin(), list.end());
        }
        built_ = true;
    }
    // A phase outside the range is clamped, so 3 gives the last phase's list; LocationMap throws
    // instead.
    return objectsForPlacements_[std::clamp(phase, 0, PhaseCount - 1)];
}

const ObjectsForPlacementContainer::Objects& ObjectsForPlacementContainer::RightList(int phase) const {
    switch (phase) {
        case 0: return rightSideObjects;
        case 1: return rightSideObjects2;
        default: return rightSideObjects3;
    }
}

const ObjectsForPlacementContainer::Locations& ObjectsForPlacementContainer::LocationMap(int phase) const {
    switch (phase) {
        case 0: return locations;
        case 1: return locations2;
        case 2: return locations3;
        default: throw std::out_of_range("No phase " + std::to_string(phase));
    }
}

bool ObjectsForPlacementContainer::BelongsToRightSide(const ObjectForPlacement& obj) const {
    // RightList answers any number but 0 and 1 with the third list, so other phases are turned
    // away here.
    if (currentPhase_ < 0 || currentPhase_ >= PhaseCount) return false;
    const auto& list = RightList(currentPhase_);
    return std::find(list.begin(), list.end(), &obj) != list.end();
}

Location& ObjectsForPlacementContainer::GetLocationFor(const ObjectForPlacement& obj, int currentPhase) const {
    for (const auto& [o, location] : LocationMap(currentPhase)) {
        if (o == &obj && location) return *location;
    }
    throw std::out_of_range("No place for " + obj.Name() + " in phase " + std::to_string(currentPhase + 1));
}

ObjectForPlacement* ObjectsForPlacementContainer::GetActivePlant() {
    // Called for its side effect: without the merge the combined list could still be empty.
    PhaseObjects(0);
    for (auto* o : allObjectsForPlacements_) {
        if (o->IsSelected()) return o;
    }
    return nullptr;
}

void ObjectsForPlacementContainer::ShowObjectsByState(int currentPhase, bool isValueDisable) {
    // Recorded before the early return, so side lookups follow the phase even when nothing is
    // shown or hidden.
    currentPhase_ = currentPhase;
    if (currentPhase != 1 && currentPhase != 2) return;
    const Locations& finished = LocationMap(currentPhase - 1);
    if (isValueDisable) {
        for (const auto& [o, location] : finished) location->GetGameObject().SetActive(false);
        for (const auto& [o, location] : LocationMap(currentPhase)) location->GetGameObject().SetActive(true);
    } else {
        for (const auto& [o, location] : finished) o->GetGameObject().SetActive(false);
    }
}

}  // namespace app
