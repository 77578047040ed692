#pragma once
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"

namespace app {

// Makes the plain labelled buttons of the developer screens: a coloured rectangle with a white caption,
// silent when it is a UIButton (no click sound), named "Dev_<caption>" so tests and people find them by their label.
class DeveloperButtonFactory {
public:
    static constexpr float Width = 2.2f;
    static constexpr float Height = 0.42f;

    template <typename TButton>
    static TButton& Add(engine::GameObject& parent, engine::Vector3 localPosition, std::string_view caption,
                        engine::Color color) {
        engine::GameObject& o = parent.CreateChild("Dev_" + std::string(caption));
        o.GetTransform().SetLocalPosition(localPosition);
        auto& background = o.AddComponent<engine::Image>();
        background.SetSize({Width, Height});
        background.SetColor(color);
        auto& label = o.CreateChild("Caption").AddComponent<engine::TextLabel>(std::string(caption), 24);
        label.SetSize({Width, Height});
        label.SetColor(engine::Color::White());
        auto& button = o.AddComponent<TButton>();
        if constexpr (requires { button.playAudio; }) button.playAudio = false;
        return button;
    }
};

}  // namespace app
