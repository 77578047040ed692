#pragma once
#include <functional>
#include <map>
#include <vector>

#include "MiniGames/Memories/LeafCharacters.h"
#include "MiniGames/Memories/LeafsMatrix.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

class Leaf;

// Builds a stage's grid: every picture twice, shuffled, laid out row by row (row 0 lowest) around
// `leafsParent`, `distanceBetweenLeafs` apart, and the parent scaled for the level. A build whose grid does
// not hold exactly two cards per picture, or that names a picture without a sprite, throws before any card
// is made.
class LeafsFactory : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;
    // Makes one card object under the parent; components added to it are injected by the scene.
    using LeafTemplate = std::function<Leaf&(engine::GameObject& parent)>;

    std::map<LeafCharacters, engine::Sprite> sprites;
    LeafTemplate leafTemplate;
    engine::GameObject* leafsParent = nullptr;
    float distanceBetweenLeafs = 2.0f;

    void Construct(IRandomGenerator& random) { random_ = &random; }

    LeafsMatrix Create(int rowsCount, int columnsCount, const std::vector<LeafCharacters>& characters,
                       engine::Vector3 leafsParentSize);

    // The cards of the grid built last, in creation order; a destroyed card reads as null.
    const std::vector<engine::Ref<Leaf>>& Leafs() const { return leafs_; }

private:
    IRandomGenerator* random_ = nullptr;
    std::vector<engine::Ref<Leaf>> leafs_;
};

}  // namespace app
