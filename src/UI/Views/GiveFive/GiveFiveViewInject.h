#pragma once
#include <memory>
#include <string>

#include "UI/Views/GiveFive/GiveFiveCharacter.h"

namespace engine {
class DiContainer;
class TemplateCatalog;
}  // namespace engine

namespace app {

class GiveFiveViewData;

// The give-five view's pieces (its own factory and data) and its two templates, one per character, each
// with a backdrop that does not close the view and the character's rig "anims/givefive_<character>".
struct GiveFiveViewInject {
    static void BindGiveFiveView(engine::DiContainer& container);
    // The built-in choice: both templates, and a character for every game.
    static std::shared_ptr<GiveFiveViewData> DefaultData();
    static std::string TemplateKey(GiveFiveCharacter character);
    static void RegisterTemplate(engine::TemplateCatalog& catalog);
};

}  // namespace app
