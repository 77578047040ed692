/*
 * Builds the suggestion screen in code. The screen component goes on the object the map supplies,
 * while a child object carries the canvas, the box component, its scaler and the visible parts.
 * Build stores a pointer to each part the box must drive, so the returned screen can pass the
 * scroller's steps on to it.
 */
#include "MainMapMenu/Screens/SevenScreen/SuggestionScreenContent.h"

#include "MainMapMenu/Screens/SevenScreen/SevenMenuScreen.h"
#include "MainMapMenu/Screens/SevenScreen/SevenMenuUI.h"
#include "UI/Effects/UIScaler.h"
#include "UI/Views/ViewsAll/ViewWidgets.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextInput.h"

namespace app {

MenuScreen& SuggestionScreenContent::Build(engine::GameObject& screenObject) {
    using W = ViewWidgets;
    auto& screen = screenObject.AddComponent<SevenMenuScreen>();

    engine::GameObject& box = screenObject.CreateChild("SuggestionBox");
    // The parts below are placed from the box's centre. With BoxY at -0.4 and a height of 6, the
    // panel reaches from y = -3.4 to 2.6 on the screen.
    box.GetTransform().SetLocalPosition({0, BoxY, 0});
    box.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    auto& ui = box.AddComponent<SevenMenuUI>();
    ui.scaler = &box.AddComponent<UIScaler>();
    // SevenMenuScreen skips its box steps while this pointer is null.
    screen.sevenMenuUI = &ui;

    W::AddImage(box, "Panel", "MainMap/SevenScreen/panel", {0, 0, 0}, {BoxWidth, BoxHeight});
    W::AddTerm(box, "Title", "MainMenu/Suggestions/Title", 56, {0, 1.9f, 0}, {8.4f, 0.9f});

    // Both backgrounds are loaded up front, so a refusal only swaps sprites.
    ui.textInputFieldDefault = engine::Sprite::Load("MainMap/SevenScreen/input_default");
    ui.textInputFieldWrong = engine::Sprite::Load("MainMap/SevenScreen/input_wrong");
    ui.textInputBackground = &W::AddImage(box, "TextInputBackground", "", {0, 0.3f, 0}, {8.8f, 1.5f});
    ui.textInputBackground->SetSprite(ui.textInputFieldDefault);
    // Shares the background's centre but is 0.6 narrower, which leaves a margin of 0.3 at each
    // side.
    engine::GameObject& field = box.CreateChild("TextInputField");
    field.GetTransform().SetLocalPosition({0, 0.3f, 0});
    ui.textInputField = &field.AddComponent<engine::TextInput>();
    ui.textInputField->SetSize({8.2f, 1.5f});
    ui.textInputField->SetFontSize(40);
    ui.textInputField->SetColor(W::Ink());
    ui.placeholder = &W::AddTerm(field, "Placeholder", "MainMenu/Suggestions/Placeholder", 40, {0, 0, 0},
                                 {8.2f, 1.2f}, engine::Color(0.2f, 0.13f, 0.3f, 0.45f));
    ui.placeholder->SetWrapping(false);
    ui.placeholder->SetAlignment(engine::HorizontalAlignment::Left);

    // Spans y from -2.2 to -1.0 within the box, between the field's lower edge at -0.45 and the
    // panel's at -3.
    auto& send = W::AddButton<UIButton>(box, "SendButton", "MainMap/SevenScreen/send_button", {0, -1.6f, 0},
                                        {3.6f, 1.2f});
    W::AddImage(send.GetGameObject(), "Icon", "Views/Icons/mail", {-1.15f, 0, 0}, {0.7f, 0.7f});
    W::AddTerm(send.GetGameObject(), "Text", "MainMenu/Suggestions/Send", 40, {0.35f, 0, 0}, {2.4f, 0.9f},
               engine::Color::White());
    ui.sendButton = &send;
    return screen;
}

void SuggestionScreenContent::Install(engine::Scene&, engine::DiContainer&) {
    // The box's collaborators all come from elsewhere: the remote configuration and the parental gate from the
    // project, the scroller from the map's own installer.
}

}  // namespace app
