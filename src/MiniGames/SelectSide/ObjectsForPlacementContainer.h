#pragma once
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace app {

class Location;
class ObjectForPlacement;

// The objects and places of the three phases of a side-sorting game. Scene data must put every object in
// exactly one side list and give every object of a phase a place in that phase's map; a lookup that finds
// none throws std::out_of_range.
class ObjectsForPlacementContainer : public engine::Component {
public:
    using Objects = std::vector<ObjectForPlacement*>;
    using Locations = std::vector<std::pair<ObjectForPlacement*, Location*>>;
    static constexpr int PhaseCount = 3;

    Objects leftSideObjects, leftSideObjects2, leftSideObjects3;
    Objects rightSideObjects, rightSideObjects2, rightSideObjects3;
    Locations locations, locations2, locations3;

    // A phase's objects: its left list, then its right list.
    const Objects& Objects1() { return PhaseObjects(0); }
    const Objects& Objects2() { return PhaseObjects(1); }
    const Objects& Objects3() { return PhaseObjects(2); }
    const Objects& PhaseObjects(int phase);

    // In the right list of the container's current phase.
    bool BelongsToRightSide(const ObjectForPlacement& obj) const;
    Location& GetLocationFor(const ObjectForPlacement& obj, int currentPhase) const;
    // The first offered object over the three phases, or null.
    ObjectForPlacement* GetActivePlant();
    // The phase change to `currentPhase` (1 or 2): with `isValueDisable` the finished phase's places go and
    // the new phase's appear, else the finished phase's objects go.
    void ShowObjectsByState(int currentPhase, bool isValueDisable);
    int CurrentPhase() const { return currentPhase_; }

private:
    const Objects& RightList(int phase) const;
    const Locations& LocationMap(int phase) const;

    bool built_ = false;
    Objects objectsForPlacements_[PhaseCount];
    Objects allObjectsForPlacements_;
    int currentPhase_ = 0;
};

}  // namespace app
