#pragma once
#include <memory>

#include "Common/CartoonNames.h"
#include "Services/CartoonPlaying/ICartoonAnalytics.h"
#include "Services/CartoonPlaying/ICartoonsContainer.h"
#include "engine/tasks/Task.h"

namespace app {

// Plays one cartoon in the cartoon scene and reports it opened, done and closed. Made by the scene's
// container, with the scene's own cartoon table; lives as long as its scene. Main thread.
class CartoonPlayer {
public:
    CartoonPlayer(std::shared_ptr<ICartoonsContainer> cartoonsContainer, ICartoonAnalytics& analyticsService)
        : cartoonsContainer_(std::move(cartoonsContainer)), analyticsService_(analyticsService) {}

    // Sends "open", plays the cartoon and sends "done" when it played to its end, reporting whether it did.
    // A name the table does not know ends at once, after "open", with false; a stopped cartoon reports false
    // without "done"; a failing or cancelled play passes its failure on, without "done".
    engine::Task<bool> Play(CartoonNames cartoonName);
    void Pause();
    void Resume();
    // Stops the cartoon, if one was made, and sends "close" for the last name played (None before any).
    void Stop();

private:
    std::shared_ptr<ICartoonsContainer> cartoonsContainer_;
    ICartoonAnalytics& analyticsService_;
    CartoonNames currentCartoon_ = CartoonNames::None;
    std::shared_ptr<ICartoon> cartoon_;
};

}  // namespace app
