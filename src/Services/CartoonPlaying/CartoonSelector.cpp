/*
 * Stores the choice before requesting the state, so it stands even if the request is dropped.
 */
#include "Services/CartoonPlaying/CartoonSelector.h"

namespace app {

void CartoonSelector::SelectAndPlay(CartoonNames cartoon) {
    selectedCartoon_ = cartoon;
    appStateMachine_.RequestCartoonState();
}

}  // namespace app
