#pragma once
#include <string>
#include <string_view>

#include "MainMapMenu/ScreensScroller.h"
#include "Platform/IDevice.h"
#include "Platform/ILocalization.h"
#include "Services/FirebaseServices/FirebaseRemoteConfigsService.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Effects/UIScaler.h"
#include "UI/Views/ParentalGate/ParentalGateService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextInput.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// The suggestion box on the map's last screen. A tap on send takes the typed text: with nothing but white
// space, or without a single letter of any script, it is refused (the button shakes, the field shows its
// "wrong" background for 0.5 s and the button is locked for 0.6 s, the text stays); otherwise an adult
// answers the parental gate and, when right, the device's mail application opens a suggestion mail with the
// text as typed and the device facts. When the app regains focus after such a mail the map goes back to its
// first screen.
class SevenMenuUI : public engine::Component {
public:
    static constexpr const char* headerKey = "UserSuggestions";
    static constexpr double LockSeconds = 0.6;
    static constexpr double WrongSpriteSeconds = 0.5;
    static constexpr double ScaleDelaySeconds = 0.6;

    UIScaler* scaler = nullptr;
    engine::TextInput* textInputField = nullptr;
    // The picture behind the field, showing one of the two backgrounds.
    engine::Image* textInputBackground = nullptr;
    engine::Sprite textInputFieldDefault;
    engine::Sprite textInputFieldWrong;
    UIButton* sendButton = nullptr;
    // Shown while the field is empty and not being typed in.
    engine::TextLabel* placeholder = nullptr;

    using ConstructInject = engine::Deps<FirebaseRemoteConfigsService, ParentalGateService, ScreensScroller,
                                         ILocalization, IDevice>;
    void Construct(FirebaseRemoteConfigsService& remoteConfig, ParentalGateService& parentalGate,
                   ScreensScroller& screensScroller, ILocalization& localization, IDevice& device);

    void SendButtonAction();
    static bool ContainsLetter(std::string_view text);
    engine::Task<> ShortLockButton();
    engine::Task<> ShortSetWrongSprite();
    // False when the device refused the mail.
    bool SendEmail();
    void Clear();
    engine::Task<> DoScaleWithDelay();
    void Hide();
    void Setup();

    // A suggestion mail was opened since the box was last enabled.
    bool EmailSend() const { return emailSend_; }

protected:
    void Awake() override;
    void OnEnable() override { emailSend_ = false; }
    void Update() override;
    void OnDestroy() override;

private:
    void OnFocusChanged(bool gained);

    FirebaseRemoteConfigsService* remoteConfig_ = nullptr;
    ParentalGateService* parentalGate_ = nullptr;
    ScreensScroller* screensScroller_ = nullptr;
    ILocalization* localization_ = nullptr;
    IDevice* device_ = nullptr;
    bool emailSend_ = false;
    engine::Subscription clicked_;
    engine::Subscription focus_;
};

}  // namespace app
