#pragma once
#include "Services/Language/Language.h"
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace app {

// One language of the language view: a tap reports its language; the view marks the chosen one.
class LanguageCheckBox : public UIButton {
public:
    Language language = Language::EN;
    engine::GameObject* activeIcon = nullptr;
    engine::GameObject* inactiveIcon = nullptr;

    Language GetLanguage() const { return language; }
    void SetSelectState(bool selected);
    bool Selected() const { return selected_; }

    engine::Event<Language> OnSelected;

protected:
    engine::Task<> DoClickAction() override;

private:
    bool selected_ = false;
};

}  // namespace app
