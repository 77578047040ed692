/*
 * Registers what the random mini-game loop needs in the container, and reads the authored order
 * list from the content folder.
 */
#include "Services/ActivitySelecting/ActivitySelectingInstaller.h"

#include <memory>

#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "BuildPaths.h"

namespace app {

void InstallActivitySelectingServices(engine::DiContainer& container, MiniGameOrderConfig orderConfig) {
    container.BindSingle<MiniGameSelector>();
    container.BindSingle<MiniGameLoopActivity>();
    container.BindInstance(std::make_shared<MiniGameOrderConfig>(std::move(orderConfig)));
    // A generator the platform gave (a replayed run) is kept.
    if (!container.TryResolve<IRandomGenerator>()) {
        auto seeded = std::make_shared<SeededRandomGenerator>();
        container.BindInstance(seeded);  // so a test can re-seed the project's draws
        // Binds the same object again under the interface type, which is what MiniGamePlayer asks
        // for. Re-seeding the concrete generator therefore changes the player's draws too.
        std::shared_ptr<IRandomGenerator> random = seeded;
        container.BindInstance(random);
    }
    container.BindSingle<MiniGamePlayer>();
}

MiniGameOrderConfig LoadMiniGameOrderConfig() {
    // The name comes from Key, giving MiniGameOrderConfig.json; an unreadable or malformed file
    // throws out of here.
    return MiniGameOrderConfig::LoadFile(std::filesystem::path(BERRYLAND_CONTENT_DIR) /
                                         (std::string(MiniGameOrderConfig::Key) + ".json"));
}

}  // namespace app
