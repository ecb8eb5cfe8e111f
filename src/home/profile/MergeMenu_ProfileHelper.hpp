#pragma once

#include "platform/scene/Component.hpp"

class Button;
class ProfileScriptable;
class Text;
class TextField;

/// Shows the player's name and lets them type a new one.
class MergeMenu_ProfileHelper : public Component {
public:
    Ref<Text> nameText;
    Ref<TextField> hiddenNameInput;
    Ref<Button> nameEditButton;
    Ref<ProfileScriptable> profileSO;

    /// Keeps ASCII letters, digits and inner spaces.
    static std::string CleanName(std::string typed);

    void RefreshName();
    /// Gives the keyboard back.
    void SafeDeactivateInput();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void BeginEdit();
    void EndEdit(const std::string& typed);
};
