/*
 * Checks the typed suggestion, puts the parental gate between the send button and the mail, and
 * reacts when the app regains focus. A tap runs SendButtonAction, which either gives brief refusal
 * feedback or, once the gate calls back, runs SendEmail; that sets the flag OnFocusChanged needs
 * before it sends the map home. The timed steps wait on the destroy token, so they do not outlive
 * the box.
 */
#include "MainMapMenu/Screens/SevenScreen/SevenMenuUI.h"

#include "MainMapMenu/Screens/SevenScreen/UnicodeText.h"
#include "UI/Views/Settings/SupportMail.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void SevenMenuUI::Construct(FirebaseRemoteConfigsService& remoteConfig, ParentalGateService& parentalGate,
                            ScreensScroller& screensScroller, ILocalization& localization, IDevice& device) {
    remoteConfig_ = &remoteConfig;
    parentalGate_ = &parentalGate;
    screensScroller_ = &screensScroller;
    localization_ = &localization;
    device_ = &device;
    focus_ = device.FocusChanged.Subscribe([this](bool gained) { OnFocusChanged(gained); });
}

void SevenMenuUI::Awake() {
    if (sendButton) clicked_ = sendButton->OnClicked.Subscribe([this] { SendButtonAction(); });
}

void SevenMenuUI::OnDestroy() {
    // Both subscriptions capture this, so they are dropped before the object goes.
    clicked_.Reset();
    focus_.Reset();
}

// Checked every frame, so typing, Clear and a change of focus all reach the placeholder without
// events of their own.
void SevenMenuUI::Update() {
    if (placeholder && textInputField)
        placeholder->SetEnabled(textInputField->Text().empty() && !textInputField->IsFocused());
}

void SevenMenuUI::SendButtonAction() {
    if (!textInputField) return;
    // Trimming serves the check alone. For example, " 123 " becomes "123", has no letter and is
    // refused, while " a1 " passes and is mailed with its spaces.
    std::string_view text = UnicodeText::Trim(textInputField->Text());
    if (text.empty() || !ContainsLetter(text)) {
        ShortLockButton().Forget();
        ShortSetWrongSprite().Forget();
        if (sendButton) {
            engine::ShakeRotation(sendButton->GetTransform(), 0.5f, 10.0f, 20, 90.0f, true,
                                  engine::ShakeRandomness::Harmonic)
                .SetLink(sendButton->GetGameObject());
        }
        return;
    }
    if (!parentalGate_) return;
    // The gate may outlive the box (the map can unload behind it): the mail is sent only while the box is there.
    engine::Ref<SevenMenuUI> self(this);
    parentalGate_
        ->CheckParental([self] {
            if (self) self->SendEmail();
        })
        .Forget();
}

bool SevenMenuUI::ContainsLetter(std::string_view text) { return UnicodeText::ContainsLetter(text); }

engine::Task<> SevenMenuUI::ShortLockButton() {
    if (!sendButton) co_return;
    sendButton->SetBlock(true);
    co_await engine::Delay(LockSeconds, DestroyToken());
    sendButton->SetBlock(false);
}

engine::Task<> SevenMenuUI::ShortSetWrongSprite() {
    if (!textInputBackground) co_return;
    textInputBackground->SetSprite(textInputFieldWrong);
    // The default background returns 0.1 s before the button unlocks, so one refusal's feedback is
    // over before the next tap can start another.
    co_await engine::Delay(WrongSpriteSeconds, DestroyToken());
    textInputBackground->SetSprite(textInputFieldDefault);
}

bool SevenMenuUI::SendEmail() {
    emailSend_ = true;
    if (!remoteConfig_ || !localization_ || !device_ || !textInputField) return false;
    return SupportMail::Open(*device_, remoteConfig_->GetSupportLink(), localization_->GetTerm(headerKey),
                             textInputField->Text());
}

// The flag is left set here: going home switches this box off, and its next OnEnable resets it.
void SevenMenuUI::OnFocusChanged(bool gained) {
    // Like every focus notice of a scene object, heard only while the box is on screen.
    if (!gained || !emailSend_ || !GetGameObject().ActiveInHierarchy() || !screensScroller_) return;
    screensScroller_->OpenFirstScreen();
}

void SevenMenuUI::Clear() {
    if (textInputField) textInputField->SetText("");
}

engine::Task<> SevenMenuUI::DoScaleWithDelay() {
    co_await engine::Delay(ScaleDelaySeconds, DestroyToken());
    if (scaler) scaler->DoScale({1, 1}, engine::Ease::OutBack, 0.0f);
}

// Reuses the refusal's lock, so the button does not take a tap as the box starts to shrink.
void SevenMenuUI::Hide() {
    ShortLockButton().Forget();
    if (scaler) scaler->DoScale({0, 0}, engine::Ease::Linear, 0.5f);
}

void SevenMenuUI::Setup() {
    Clear();
    DoScaleWithDelay().Forget();
}

}  // namespace app
