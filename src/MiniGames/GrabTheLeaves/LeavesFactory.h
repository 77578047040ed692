#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app::grab_the_leaves {

class Leaf;

// The lanes and the leaf falling in each (at most one). Setup loads the leaf templates by their asset keys,
// in order; they are released when the factory goes. Create makes a leaf of a random template in a random
// free lane, shifted and tilted a little, and announces it; a leaf keeps its lane until DestroyLeaf.
class LeavesFactory : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;

    struct MovingLine {
        engine::GameObject* lane = nullptr;
        engine::Ref<Leaf> leaf;
    };

    std::vector<MovingLine> movingLines;
    std::vector<std::string> leafTemplateKeys;
    float randomXOffset = 0.4f;
    float randomRotation = 10.0f;

    void Construct(IRandomGenerator& random) { random_ = &random; }

    engine::Task<> Setup();
    engine::Task<> SpawnLeavesForEachLine(float delayBetweenSpawn = 1.0f, float randomOffset = 0.5f);
    // Null, with an error line, when every lane holds a leaf or no template is loaded.
    Leaf* Create();
    void DestroyLeaf(Leaf& leaf);
    size_t LoadedTemplates() const { return loadedTemplates_.size(); }

    engine::Event<Leaf&> OnCreated;

protected:
    void OnDestroy() override;

private:
    MovingLine* GetEmptyMovingLine();
    void SetupTransform(Leaf& leaf, const engine::GameObject& lane);

    IRandomGenerator* random_ = nullptr;
    std::vector<std::shared_ptr<engine::TemplateAsset>> loadedTemplates_;
    std::vector<std::string> loadedKeys_;
    int made_ = 0;
};

}  // namespace app::grab_the_leaves
