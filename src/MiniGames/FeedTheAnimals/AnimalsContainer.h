#pragma once
#include "MiniGames/FeedTheAnimals/FoodData.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app::feed_animals {

class Animal;
class FoodItem;

// The bear and the squirrel.
class AnimalsContainer : public engine::Component {
public:
    Animal* bear = nullptr;
    Animal* squirrel = nullptr;

    Animal& Bear() const { return *bear; }
    Animal& Squirrel() const { return *squirrel; }

    // Each animal whose request is set (not null) asks for it.
    void SetRequests(const FoodData* bearRequest, const FoodData* squirrelRequest);
    // Both clouds fade in together.
    engine::Task<> Setup();
    // The bear when the item lies in its box, else the squirrel when it lies in its, else null.
    Animal* GetAnimalUnderItem(const FoodItem& item) const;
};

}  // namespace app::feed_animals
