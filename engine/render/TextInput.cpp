/*
 * Edits one line of UTF-8 text with a caret counted in characters, converted to byte offsets
 * wherever the string is touched. Focus subscribes to typed text and key presses, which reach
 * Insert and OnKey; edits from either pass through Changed, which raises ValueChanged. EndEdit
 * drops the subscriptions and raises EditEnded, whether a key, a lost selection or disabling
 * caused it. Emit draws the visible slice of the text and then the caret, keeping the scroll
 * offset from frame to frame.
 */
#include "engine/render/TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the others counts
// code points.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CountChars(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// Byte offset of character `index` (the end when past it).
size_t ByteOf(const std::string& s, int index) {
    size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            // In "aéb" the é takes two bytes, so index 2 gives byte offset 3.
            if (n == index) return i;
            ++n;
        }
    }
    return s.size();
}

}  // namespace

void TextInput::SetText(std::string text) {
    // Cuts at a character's first byte, so no multi-byte sequence is split.
    if (maxLength_ > 0 && CountChars(text) > maxLength_) text.resize(ByteOf(text, maxLength_));
    text_ = std::move(text);
    caret_ = CountChars(text_);
}

void TextInput::SetMaxLength(int characters) {
    maxLength_ = characters < 0 ? 0 : characters;
    // Applies the new limit to the present text, which also moves the caret to the end.
    SetText(text_);
}

void TextInput::Focus() {
    if (focused_) return;
    focused_ = true;
    Runtime& rt = Runtime::Current();
    focusTime_ = rt.GetTime().unscaledTime;
    caret_ = CountChars(text_);
    Input& input = rt.Service<Input>();
    // The handlers capture this object, and they stay subscribed until EndEdit resets them.
    textSub_ = input.TextEntered.Subscribe([this](const std::string& t) { Insert(t); });
    keySub_ = input.KeyPressed.Subscribe([this](KeyCode k) { OnKey(k); });
    input.BeginTextInput();
    // Update ends the edit once the selection is no longer this object.
    rt.Service<EventSystem>().SetSelected(&GetGameObject());
}

void TextInput::EndEdit() {
    if (!focused_) return;
    // Cleared before the event is raised, so a handler that calls EndEdit returns at once and one
    // that calls Focus starts a new edit.
    focused_ = false;
    textSub_.Reset();
    keySub_.Reset();
    if (auto* input = Runtime::Current().FindService<Input>()) input->EndTextInput();
    EditEnded.Raise(text_);
}

void TextInput::OnPointerDown(const PointerEventData&) { Focus(); }

void TextInput::Update() {
    if (!focused_) return;
    auto* events = Runtime::Current().FindService<EventSystem>();
    // The selection is polled each update, so a press elsewhere ends the edit here and not in a
    // pointer handler.
    if (!events || events->Selected() != &GetGameObject()) EndEdit();
}

void TextInput::OnDisable() { EndEdit(); }

void TextInput::Insert(const std::string& typed) {
    std::string clean;
    for (char c : typed) {
        // Line breaks and tabs are dropped to keep the field to one line, pasted or composed text
        // included.
        if (c != '\n' && c != '\r' && c != '\t') clean += c;
    }
    // Without a limit the room equals the length of the input, so nothing is cut. With limit 10
    // and 8 characters present, only the first 2 typed go in.
    int room = maxLength_ > 0 ? maxLength_ - CountChars(text_) : CountChars(clean);
    if (room <= 0 || clean.empty()) return;
    if (CountChars(clean) > room) clean.resize(ByteOf(clean, room));
    text_.insert(ByteOf(text_, caret_), clean);
    caret_ += CountChars(clean);
    Changed();
}

void TextInput::OnKey(int key) {
    int length = CountChars(text_);
    switch (key) {
        case SDLK_BACKSPACE:
            if (caret_ == 0) return;
            // Erases all bytes of the character before the caret, from its offset to the caret's.
            text_.erase(ByteOf(text_, caret_ - 1), ByteOf(text_, caret_) - ByteOf(text_, caret_ - 1));
            --caret_;
            Changed();
            return;
        case SDLK_DELETE:
            if (caret_ >= length) return;
            text_.erase(ByteOf(text_, caret_), ByteOf(text_, caret_ + 1) - ByteOf(text_, caret_));
            Changed();
            return;
        case SDLK_LEFT:
            if (caret_ > 0) --caret_;
            return;
        case SDLK_RIGHT:
            if (caret_ < length) ++caret_;
            return;
        case SDLK_HOME:
            caret_ = 0;
            return;
        case SDLK_END:
            caret_ = length;
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
            // Escape ends the edit just as Return does: the text stays as typed.
            EndEdit();
            return;
        default:
            return;
    }
}

void TextInput::Changed() {
    focusTime_ = Runtime::Current().GetTime().unscaledTime;  // the caret stays lit while typing
    ValueChanged.Raise(text_);
}

void TextInput::Emit(DrawList& list, const Matrix2D& toWindow) const {
    Matrix2D m = toWindow * GetTransform().WorldMatrix();
    Rect area = LocalRect();
    constexpr float Ppu = TextRaster::PixelsPerUnit;
    float caretX = TextRaster::Advance(text_, ByteOf(text_, caret_), fontSize_) / Ppu;
    if (auto& t = raster_.Render(text_, fontSize_, 0, HorizontalAlignment::Left)) {
        Vector2 size{t->Width() / Ppu, t->Height() / Ppu};
        // Text wider than the field scrolls, as little as keeps the caret inside; only what fits is drawn.
        float overflow = std::max(0.0f, size.x - area.width);
        if (!focused_) {
            scroll_ = 0.0f;
        } else {
            // Keeps the caret within the visible width: width 3, caret at 5 and scroll 0 give
            // scroll 2. The next clamp then stops the view from running past the text's end, as
            // after a deletion.
            scroll_ = std::clamp(scroll_, caretX - area.width, caretX);
            scroll_ = std::clamp(scroll_, 0.0f, overflow);
        }
        float shown = std::min(size.x, area.width);
        // Texture coordinates are fractions of the full text: width 6, scroll 2 and 3 shown give a
        // start of 1/3 and a width of 1/2.
        Rect uv{scroll_ / size.x, 0, shown / size.x, 1};
        Rect at = AlignInside(area, {shown, size.y}, HorizontalAlignment::Left, VerticalAlignment::Middle);
        list.AddRect(t.get(), m, at, uv, GetColor());
    } else {
        scroll_ = 0.0f;
    }
    if (!focused_) return;
    // Lit for the first half of each second since focus or the last edit.
    double lit = std::fmod(Runtime::Current().GetTime().unscaledTime - focusTime_, 1.0);
    if (lit >= 0.5) return;
    float x = area.x + caretX - scroll_;
    float h = TextRaster::LineHeight(fontSize_) / Ppu;
    list.AddRect(nullptr, m, Rect{x, area.y + (area.height - h) / 2, 2.0f / Ppu, h}, Rect{0, 0, 1, 1}, GetColor());
}

}  // namespace engine
