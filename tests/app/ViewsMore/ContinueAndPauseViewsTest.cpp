#include "Services/HelpHand/HelpHand.h"
#include "UI/Buttons/CloseViewButton.h"
#include "UI/Effects/ShaderViewBlur.h"
#include "UI/Views/CartoonPause/CartoonPauseView.h"
#include "UI/Views/Continue/ContinueView.h"
#include "ViewsMoreFixture.h"
#include "engine/render/Graphic.h"
#include "engine/render/Material.h"

namespace app::testing {
namespace {

bool AnyHandShown(HelpHandService& hands) {
    for (HelpHand* hand : hands.Pool())
        if (hand->GetGameObject().ActiveSelf()) return true;
    return false;
}

// The hand taps the button every few seconds while the child waits; a tap on the button closes the view
// once the button has shrunk and the backdrop faded out, and the hand's loop ends with the view. A tap
// before the first hand closes it without any hand.
TEST_F(ViewsMoreFixture, ContinueViewPointsAtItsButtonUntilTapped) {
    for (double wait : {1.0, 3.6}) {
        SCOPED_TRACE(wait);
        events.clear();
        engine::Task<> request = Service().PlayView(ViewNames::Continue);
        ContinueView& view = WaitForView<ContinueView>();
        host.RunFor(wait);
        EXPECT_EQ(AnyHandShown(hands), wait > view.intervalForHelpHand);
        EXPECT_EQ(view.button->GetTransform().LocalScale().x, 1.0f) << "grown in";
        Tap(*view.button);
        EXPECT_FALSE(request.IsCompleted()) << "the close waits for the backdrop";
        host.RunFor(view.viewBlur->showDuration + 0.1);
        EXPECT_TRUE(request.IsCompleted());
        EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
        host.RunFor(5.0);
        EXPECT_FALSE(AnyHandShown(hands)) << "no hand once the view is gone";
        EXPECT_EQ(host.Logs().CountContaining("rror"), 0u);
    }
}

// Resuming the cartoon closes the pause view and ends the request that opened it. The paused picture
// beneath is blurred once the view is in.
TEST_F(ViewsMoreFixture, CartoonPauseResumeClosesTheView) {
    engine::Task<> request = Service().PlayView(ViewNames::CartoonPause);
    CartoonPauseView& view = WaitForView<CartoonPauseView>();
    auto& backdrop = Find<ShaderViewBlur>(view, "Backdrop");
    host.RunFor(backdrop.showDuration + 0.1);
    EXPECT_FLOAT_EQ(backdrop.image->GetMaterial()->GetFloat(engine::Material::BlurSize), backdrop.BlurStrength);
    Tap(Find<CloseViewButton>(view, "Panel/Resume"));
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_EQ(Service().CurrentView(), ViewNames::None);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

}  // namespace
}  // namespace app::testing
