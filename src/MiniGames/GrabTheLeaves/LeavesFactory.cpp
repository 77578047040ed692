/*
 * Loads the leaf templates and turns them into leaves, each tied to one lane. Create draws from
 * the templates that Setup has collected, so it yields null until at least one load has finished.
 * A new leaf is placed and entered in its lane before OnCreated is raised, so listeners find it in
 * position. DestroyLeaf is what hands the lane back.
 */
#include "MiniGames/GrabTheLeaves/LeavesFactory.h"

#include "Extensions/ListExtensions.h"
#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app::grab_the_leaves {

engine::Task<> LeavesFactory::Setup() {
    // After an await the factory may be gone, so this weak reference is tested before any member
    // is touched again.
    engine::Ref<LeavesFactory> self(this);
    for (size_t i = 0; i < leafTemplateKeys.size(); ++i) {
        // A copy, because the key must still be readable for the release when the factory died
        // during the load.
        std::string key = leafTemplateKeys[i];
        auto loaded = co_await engine::Assets::Load<engine::TemplateAsset>(key);
        if (!self) {
            // The scene went during the load: nothing of it may be touched, and the hold is given back.
            engine::Assets::Release(key);
            throw engine::OperationCanceled();
        }
        // Noted only after a finished load, so OnDestroy releases each hold once; a key listed
        // twice is loaded and released twice.
        loadedKeys_.push_back(key);
        loadedTemplates_.push_back(std::move(loaded));
    }
}

void LeavesFactory::OnDestroy() {
    for (const auto& key : loadedKeys_) engine::Assets::Release(key);
    loadedKeys_.clear();
    loadedTemplates_.clear();
}

LeavesFactory::MovingLine* LeavesFactory::GetEmptyMovingLine() {
    std::vector<MovingLine*> lines;
    for (auto& line : movingLines) lines.push_back(&line);
    // Pointers are shuffled, not the lanes, so movingLines keeps its order and the result points
    // into it. With lane 1 taken and the shuffled order 1, 2, 0, lane 2 is returned.
    ListExtensions::Shuffle(lines, *random_);
    for (auto* line : lines) {
        if (!line->leaf) return line;
    }
    return nullptr;
}

void LeavesFactory::SetupTransform(Leaf& leaf, const engine::GameObject& lane) {
    engine::Vector3 at = lane.GetTransform().Position();
    float u = random_->Range(-randomXOffset, randomXOffset);
    leaf.GetTransform().SetPosition({at.x + u, at.y, at.z});
    leaf.GetTransform().SetRotation(random_->Range(-randomRotation, randomRotation));
}

Leaf* LeavesFactory::Create() {
    MovingLine* line = GetEmptyMovingLine();
    if (!line || loadedTemplates_.empty()) {
        engine::Log::Error("No leaf can be made: {}", line ? "no leaf template is loaded" : "every lane holds a leaf");
        return nullptr;
    }
    const auto& leafTemplate = random_->Item(loadedTemplates_);
    engine::GameObject& object = leafTemplate->Instantiate(&GetTransform());
    // The counter rises before the leaf check, so a template without a leaf still uses up a
    // number.
    object.SetName("Leaf" + std::to_string(++made_));
    Leaf* leaf = object.GetComponent<Leaf>();
    if (!leaf) {
        engine::Log::Error("The leaf template {} has no leaf", leafTemplate->Key());
        object.Destroy();
        return nullptr;
    }
    SetupTransform(*leaf, *line->lane);
    line->leaf = leaf;
    OnCreated.Raise(*leaf);
    return leaf;
}

void LeavesFactory::DestroyLeaf(Leaf& leaf) {
    for (auto& line : movingLines) {
        if (line.leaf == &leaf) line.leaf.Reset();
    }
    leaf.GetGameObject().Destroy();
}

engine::Task<> LeavesFactory::SpawnLeavesForEachLine(float delayBetweenSpawn, float randomOffset) {
    for (size_t i = 0; i < movingLines.size(); ++i) {
        Create();
        // With the defaults the wait lies between 0.5 and 1.5 seconds; it also follows the last
        // leaf.
        double wait = delayBetweenSpawn + random_->Range(-randomOffset, randomOffset);
        co_await engine::Delay(wait, DestroyToken());
    }
}

}  // namespace app::grab_the_leaves
