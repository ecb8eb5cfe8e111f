#pragma once

#include "platform/ui/Control.hpp"

class Text;

/// One line of text that the player types. A tap or `Activate` starts the editing; Enter or a press elsewhere ends it,
/// and Escape ends it with the text as it was before.
class TextField : public Control, public IPointerClickHandler, public IFocusHandler {
public:
    /// Optional; shows the value, with a blinking caret during the editing.
    Ref<Text> label;
    /// Optional; active while the field is empty and idle.
    Ref<SceneObject> placeholder;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    bool digitsOnly = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    /// In UTF-8.
    const std::string& Value() const { return value_; }
    void SetValue(std::string value);

    bool IsFocused() const { return isFocused_; }
    /// Takes the keyboard, with the caret at the end.
    void Activate();
    /// Ends the editing, if there is any, and raises `onEndEdit`.
    void Deactivate();

    void HandleEnabled() override { Show(); }
    void HandleFrame() override;
    void HandleDisabled() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnFocusLost() override { Deactivate(); }

private:
    void Edit();
    bool ShouldLightCaret() const;
    void Show();

    std::string value_;
    std::string valueBeforeEdit_;
    /// In characters.
    std::size_t caret_ = 0;
    float blinkStart_ = 0;
    bool isCaretLit_ = false;
    bool isFocused_ = false;
};
