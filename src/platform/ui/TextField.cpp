/*
 * Edits a line of text from each frame's input while it holds the focus. Activate takes the
 * keyboard, HandleFrame passes keys and typed text to Edit, and Deactivate gives the keyboard back
 * and raises onEndEdit. Edit works on decoded characters, which caret_ counts, and stores the
 * result through SetValue. Show adds the caret to the label's text alone, so it never gets into
 * the value.
 */
#include "platform/ui/TextField.hpp"

#include "platform/input/Input.hpp"
#include "platform/text/Text.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/ui/UiEvents.hpp"

namespace {

constexpr float kBlinkPeriod = 1;
/// In a colour of its own, or a Persian reader would take it for the letter alef.
constexpr std::u32string_view kLitCaret = U"<color=#1FA2FF>|</color>";
/// A blank stands in while the caret is dark, so that the text does not jump.
constexpr std::u32string_view kDarkCaret = U"\u00A0";

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

}  // namespace

void TextField::SetValue(std::string value) {
    const bool isChange = value != value_;
    value_ = std::move(value);
    // The new text may be shorter, and inserting or erasing beyond its end would throw.
    caret_ = std::min(caret_, Unicode::Decode(value_).size());
    Show();
    if (isChange) {
        onValueChanged.Raise(value_);
    }
}

void TextField::Activate() {
    if (isFocused_ || !IsUsable()) {
        return;
    }
    UiEvents::SetFocused(&Object());
    Input::SetKeyboardWanted(true);
    isFocused_ = true;
    valueBeforeEdit_ = value_;
    caret_ = Unicode::Decode(value_).size();
    blinkStart_ = Time::RealNow();
    Show();
}

void TextField::Deactivate() {
    // The flag falls before anything else runs, so a call that comes back in through OnFocusLost
    // returns at once and onEndEdit is raised once.
    if (!std::exchange(isFocused_, false)) {
        return;
    }
    Input::SetKeyboardWanted(false);
    if (UiEvents::Focused() == &Object()) {
        UiEvents::SetFocused(nullptr);
    }
    Show();
    // A copy, so a listener that sets the value does not alter the text being handed out.
    onEndEdit.Raise(std::string(value_));
}

void TextField::OnPointerClick(const PointerEvent&) {
    Activate();
}

void TextField::HandleDisabled() {
    Control::HandleDisabled();
    Deactivate();
}

void TextField::HandleFrame() {
    if (!isFocused_) {
        return;
    }
    if (Input::KeyPressed(Key::Escape)) {
        SetValue(valueBeforeEdit_);
        Deactivate();
        return;
    }
    if (Input::AnyKeyPressed() || !Input::TypedText().empty()) {
        // Comes before the check for Enter, so text typed in the same frame still gets in.
        Edit();
    }
    if (Input::KeyPressed(Key::Enter)) {
        Deactivate();
    } else if (ShouldLightCaret() != isCaretLit_) {
        Show();
    }
}

void TextField::Edit() {
    std::u32string text = Unicode::Decode(value_);
    // The first character decides for the whole text: after a right-to-left letter, Left moves the
    // caret onward.
    const bool readsLeftwards = !text.empty() && Unicode::IsRightToLeftLetter(text.front());
    const Key back = readsLeftwards ? Key::Right : Key::Left;
    const Key onward = readsLeftwards ? Key::Left : Key::Right;
    if (Input::KeyPressed(Key::Backspace) && caret_ > 0) {
        text.erase(--caret_, 1);
    } else if (Input::KeyPressed(Key::Delete)) {
        text.erase(caret_, 1);
    } else if (Input::KeyPressed(back) && caret_ > 0) {
        --caret_;
    } else if (Input::KeyPressed(onward) && caret_ < text.size()) {
        ++caret_;
    } else if (Input::KeyPressed(Key::Home)) {
        caret_ = 0;
    } else if (Input::KeyPressed(Key::End)) {
        caret_ = text.size();
    }
    for (const char32_t character : Unicode::Decode(Input::TypedText())) {
        // With a limit of 3 and "ab" in the field, typing "cd" takes the c and drops the d.
        const bool hasRoom = characterLimit <= 0 || std::ssize(text) < characterLimit;
        if (hasRoom && (digitsOnly ? IsDigit(character) : character >= U' ')) {
            text.insert(caret_++, 1, character);
        }
    }
    // Restarts the blink in its lit half, so the caret shows right after a key.
    blinkStart_ = Time::RealNow();
    SetValue(Unicode::Encode(text));
}

bool TextField::ShouldLightCaret() const {
    return isFocused_ && Math::Repeat(Time::RealNow() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
}

void TextField::Show() {
    isCaretLit_ = ShouldLightCaret();
    if (label) {
        std::u32string shown = Unicode::Decode(value_);
        if (isFocused_) {
            shown.insert(caret_, isCaretLit_ ? kLitCaret : kDarkCaret);
        }
        label->SetText(Unicode::Encode(shown));
    }
    if (placeholder) {
        placeholder->SetActive(value_.empty() && !isFocused_);
    }
}
