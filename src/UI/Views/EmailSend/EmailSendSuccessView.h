#pragma once
#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewNames.h"

namespace app {

// Tells that the mail is ready in the mail application; its backdrop and button close it.
class EmailSendSuccessView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::EmailSend;
};

}  // namespace app
