#pragma once
#include <string>

#include "Cartoons/Answers.h"
#include "Cartoons/InteractiveNames.h"
#include "engine/scene/TemplateCatalog.h"

namespace app {

// The five question templates: a panel at the bottom of the picture with one picture button per answer,
// each with the overlay a chosen answer keeps. Registered under "Cartoons/Interactives/<Question>".
class InteractiveTemplates {
public:
    static std::string Key(InteractiveNames question);
    static std::string ButtonName(Answers answer);
    static void Register(engine::TemplateCatalog& catalog);
};

}  // namespace app
