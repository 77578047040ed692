/*
 * Checks labels and text fields, from measuring and alignment to drawn pixels and keyboard
 * editing. Measuring and AlignInside are called directly, while the drawing tests render red text
 * and reduce the frame to its leftmost and rightmost red columns, so they do not depend on exact
 * glyph shapes. The editing tests send taps and keys through InputScript. A field must be tapped
 * before it takes typed text, and it reports back through its change and end events.
 */
#include <SDL.h>

#include "RenderFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextInput.h"
#include "engine/render/TextLabel.h"
#include "engine/testing/InputScript.h"

using namespace engine;

TEST_F(RenderFixture, LabelsMeasureLatinAndCyrillicAndWrapToTheirWidth) {
    auto& label = scene.CreateObject("label").AddComponent<TextLabel>("", 40);
    // Empty text measures as zero in both directions, not as the height of an empty line.
    EXPECT_EQ(label.PreferredSize(), Vector2{});
    label.SetText("Ёжик");
    Vector2 cyrillic = label.PreferredSize();
    EXPECT_GT(cyrillic.x, 0.5f);
    // One line: the em is 40 px (0.4 units); Andika's line adds room above and below.
    EXPECT_GT(cyrillic.y, 0.4f);
    EXPECT_LT(cyrillic.y, 0.8f);

    label.SetText("berries and more berries for everyone");
    // Wrapping is still off, so this height is that of a single line and serves as the measure for
    // the wrapped text below.
    Vector2 line = label.PreferredSize();
    label.SetSize({2.5f, 3});
    label.SetWrapping(true);
    Vector2 wrapped = label.PreferredSize();
    EXPECT_LE(wrapped.x, 2.5f + 1e-3f);
    // Two lines would come to about twice the single height, so passing this takes three or more.
    EXPECT_GE(wrapped.y, 2.5f * line.y);
}

namespace {

struct AlignCase {
    HorizontalAlignment h;
    VerticalAlignment v;
    Rect expected;
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

}  // namespace

TEST_P(Alignment, PlacesTheBlockInsideTheArea) {
    // A 2 x 1 block goes into a 10 x 4 area with y pointing up. Top is therefore 4 - 1 = 3 and
    // bottom is 0, the middle is (10 - 2) / 2 = 4 by (4 - 1) / 2 = 1.5, and right is 10 - 2 = 8.
    Rect r = AlignInside({0, 0, 10, 4}, {2, 1}, GetParam().h, GetParam().v);
    EXPECT_EQ(r, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Alignment,
                         ::testing::Values(AlignCase{HorizontalAlignment::Left, VerticalAlignment::Top, {0, 3, 2, 1}},
                                           AlignCase{HorizontalAlignment::Center, VerticalAlignment::Middle, {4, 1.5f, 2, 1}},
                                           AlignCase{HorizontalAlignment::Right, VerticalAlignment::Bottom, {8, 0, 2, 1}}));

namespace {

// The columns holding red pixels of a frame, and whether those pixels are pure red.
struct RedExtent {
    int minX;
    int maxX;
    bool onlyRed;
};

// The limits start inverted, so the first red pixel sets both. A frame without red keeps minX at
// the width and maxX at -1. The surface must have four bytes per pixel with red first.
RedExtent RedExtentOf(const SDL_Surface& px) {
    RedExtent red{px.w, -1, true};
    for (int y = 0; y < px.h; ++y) {
        for (int x = 0; x < px.w; ++x) {
            // Rows are stepped by the pitch in bytes, which may be larger than the width times
            // four.
            auto* q = static_cast<const uint8_t*>(px.pixels) + y * px.pitch + x * 4;
            // Faint pixels at the smoothed glyph edges are skipped, so they neither widen the
            // extent nor count in the colour check.
            if (q[0] < 128) continue;
            red.minX = std::min(red.minX, x);
            red.maxX = std::max(red.maxX, x);
            red.onlyRed = red.onlyRed && q[1] < 40 && q[2] < 40;
        }
    }
    return red;
}

}  // namespace

TEST_F(RenderFixture, LeftAlignedTextStartsAtTheLeftEdgeInItsColour) {
    Camera& cam = AddCamera();
    cam.SetBackgroundColor(Color::Black());
    UseSoftware(960, 540);
    auto& label = scene.CreateObject("label").AddComponent<TextLabel>("ШШШ", 100);
    label.SetSize({6, 2});
    label.SetAlignment(HorizontalAlignment::Left);
    label.SetColor(Color(1, 0, 0));
    host.RunFrames(1);
    RedExtent red = RedExtentOf(*backend->ReadPixels());
    // The area's left edge is world x -3: window x 480 - 3 * 50.
    EXPECT_GE(red.minX, 330);
    // The 15 pixels from 330 on leave room for the blank space a glyph carries on its left side.
    EXPECT_LE(red.minX, 345);
    // Window x 480 is the middle of the area. Centred text would reach past it, so ending before
    // it shows that the alignment took effect.
    EXPECT_LT(red.maxX, 480);
    EXPECT_TRUE(red.onlyRed);
}

namespace {

// Puts a field on a canvas and logs its two events. The subscriptions are declared after the lists
// their callbacks write to, so they are destroyed first.
struct TextFieldTest : RenderFixture {
    InputScript script{host};
    TextInput* field = nullptr;
    std::vector<std::string> changes, ends;
    Subscription a, b;

    void SetUp() override {
        AddCamera();
        GameObject& ui = scene.CreateObject("canvas");
        ui.AddComponent<Canvas>();
        GameObject& o = ui.CreateChild("name");
        field = &o.AddComponent<TextInput>();
        field->SetSize({6, 1});
        // The limit counts characters, not bytes: three Cyrillic letters take six bytes in UTF-8
        // and still leave room for two more.
        field->SetMaxLength(5);
        a = field->ValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        b = field->EditEnded.Subscribe([this](const std::string& t) { ends.push_back(t); });
    }
};

}  // namespace

TEST_F(TextFieldTest, TypingAtTheCaretUpToTheLimitWithUtf8) {
    // Text typed before the tap must leave no trace, neither in the field nor in the list of
    // changes checked at the end.
    script.Type("ignored while not focused");
    EXPECT_EQ(field->Text(), "");
    script.TapObject("name");
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::Current().TextInputActive());
    script.Type("Ями");
    // Two steps take the caret from 3 to 1, just after the first letter. Each step passes a whole
    // two-byte letter.
    script.Key(SDLK_LEFT);
    script.Key(SDLK_LEFT);
    script.Type("xyz");  // only two characters fit
    EXPECT_EQ(field->Text(), "Яxyми");
    EXPECT_EQ(field->CaretIndex(), 3);
    // This removes the y before the caret; End and the next Backspace then remove the last letter.
    script.Key(SDLK_BACKSPACE);
    script.Key(SDLK_END);
    script.Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->Text(), "Яxм");
    // A typed string gives one change however many characters it holds, and moving the caret gives
    // none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ями", "Яxyми", "Яxми", "Яxм"}));
    script.Key(SDLK_RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Яxм"});
}

TEST_F(TextFieldTest, APressElsewhereEndsTheEdit) {
    script.TapObject("name");
    script.Type("ok");
    // A press outside the field has the same effect as Return: focus goes, text input stops and
    // the final text is reported once.
    script.Tap({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::Current().TextInputActive());
    EXPECT_EQ(ends, std::vector<std::string>{"ok"});
    // The limit also holds for text set from code, which is cut to its first five characters.
    field->SetText("toolongtext");
    EXPECT_EQ(field->Text(), "toolo");
}

TEST_F(RenderFixture, AFieldCutsLongTextToItsRectangleAndScrollsToTheCaretWhileTyping) {
    Camera& cam = AddCamera();
    cam.SetBackgroundColor(Color::Black());
    UseSoftware(960, 540);
    InputScript script{host};
    GameObject& o = scene.CreateObject("field");
    auto& field = o.AddComponent<TextInput>();
    field.SetSize({4, 1.5f});  // window x 380 to 580
    field.SetFontSize(60);
    field.SetColor(Color(1, 0, 0));
    field.SetText("Make a game with frogs and bees, and more frogs");
    // A frame is run before reading, so the scroll position that follows from the latest input is
    // already in the pixels.
    auto columns = [&] {
        host.RunFrames(1);
        RedExtent red = RedExtentOf(*backend->ReadPixels());
        return std::pair{red.minX, red.maxX};
    };
    auto [idleMin, idleMax] = columns();
    EXPECT_LE(idleMin, 390) << "not focused: the start shows";
    EXPECT_LE(idleMax, 581);

    script.TapObject("field");  // the caret goes to the end, so the end shows
    script.Type(" too");
    auto [typingMin, typingMax] = columns();
    EXPECT_GE(typingMin, 379);
    EXPECT_LE(typingMax, 581);
    // The text has to reach within 15 pixels of the right edge, which shows that the field
    // scrolled to the end and left no wide gap there.
    EXPECT_GE(typingMax, 565);

    script.Key(SDLK_HOME);  // back to the start: the field scrolls back
    auto [homeMin, homeMax] = columns();
    EXPECT_LE(homeMin, 390);
    EXPECT_LE(homeMax, 581);
}
