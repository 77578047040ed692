#include "MainMapMenu/Screens/SevenScreen/SuggestionScreenContent.h"

namespace app {

MenuScreen& SuggestionScreenContent::Build(engine::GameObject& screenObject) {
    return screenObject.AddComponent<MenuScreen>();
}

void SuggestionScreenContent::Install(engine::Scene&, engine::DiContainer&) {}

}  // namespace app
