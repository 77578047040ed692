#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextRaster.h"

namespace engine {

// A one-line UTF-8 text field. A press on it focuses it (starting the platform's text entry); a press
// elsewhere, Return or Escape ends the edit. While focused it takes typed text at the caret, up to
// `MaxLength` characters (0: no limit), and Backspace, Delete, Left, Right, Home and End; the caret blinks
// on unscaled time. Text is drawn left-aligned in the graphic's rectangle with its colour; text wider than the
// rectangle is cut to it, showing its start while not focused and scrolling to keep the caret in view while
// focused.
class TextInput : public Graphic, public IPointerDownHandler {
public:
    const std::string& Text() const { return text_; }
    // Cuts the text to the length limit and puts the caret at its end; raises no event.
    void SetText(std::string text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int characters);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    // The caret as a character index.
    int CaretIndex() const { return caret_; }

    bool IsFocused() const { return focused_; }
    void Focus();
    void EndEdit();

    // Raised with the new text after each edit, and with the final text when an edit ends.
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    void OnPointerDown(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;
    void Emit(DrawList& list, const Matrix2D& toWindow) const override;

private:
    void Insert(const std::string& typed);
    void OnKey(int key);
    void Changed();

    std::string text_;
    int maxLength_ = 0;
    int fontSize_ = 48;
    int caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0.0;
    Subscription textSub_;
    Subscription keySub_;
    mutable TextRaster raster_;
    mutable float scroll_ = 0.0f;  // world units of text hidden to the left
};

}  // namespace engine
