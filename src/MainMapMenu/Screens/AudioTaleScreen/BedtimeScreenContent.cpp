#include "MainMapMenu/Screens/AudioTaleScreen/BedtimeScreenContent.h"

namespace app {

MenuScreen& BedtimeScreenContent::Build(engine::GameObject& screenObject, BedtimeTale) {
    auto& screen = screenObject.AddComponent<MenuScreen>();
    screen.isDarkScreen = true;
    return screen;
}

void BedtimeScreenContent::Install(engine::Scene&, engine::DiContainer&) {}

}  // namespace app
