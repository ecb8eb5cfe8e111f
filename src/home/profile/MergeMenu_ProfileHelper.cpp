/*
 * Shows the profile name and edits it through a separate input field. BeginEdit loads the saved
 * name into the field, and EndEdit cleans what was typed, saves it if anything is left, and
 * redraws the name.
 */
#include "home/profile/MergeMenu_ProfileHelper.hpp"

#include "platform/core/Strings.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/UiEvents.hpp"
#include "services/profile/ProfileScriptable.hpp"

std::string MergeMenu_ProfileHelper::CleanName(std::string typed) {
    // The test works byte by byte, so a UTF-8 letter outside ASCII loses all its bytes: "Zoë 7!"
    // becomes "Zo 7". Trimming comes last because dropping characters can leave spaces at the
    // ends.
    std::erase_if(typed, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ');
    });
    return std::string(Strings::Trim(typed));
}

void MergeMenu_ProfileHelper::HandleEnabled() {
    nameEditButton->onClick.Add(*this, &MergeMenu_ProfileHelper::BeginEdit);
    hiddenNameInput->onEndEdit.Add(*this, &MergeMenu_ProfileHelper::EndEdit);
}

void MergeMenu_ProfileHelper::HandleDisabled() {
    nameEditButton->onClick.RemoveAll(*this);
    hiddenNameInput->onEndEdit.RemoveAll(*this);
    // Covers being disabled in the middle of typing.
    SafeDeactivateInput();
}

void MergeMenu_ProfileHelper::RefreshName() {
    const std::string name = profileSO->ProfileName();
    nameText->text = ProfileScriptable::ShownName(name);
    // A chosen name is Latin, digits and all; a made-up one is in the reader's words, and so in the reader's digits.
    nameText->localDigits = nameText->text != name;
}

void MergeMenu_ProfileHelper::SafeDeactivateInput() {
    UiEvents::SetFocused(nullptr);
    if (hiddenNameInput) {
        hiddenNameInput->Deactivate();
    }
}

void MergeMenu_ProfileHelper::BeginEdit() {
    hiddenNameInput->SetValue(profileSO->ProfileName());
    hiddenNameInput->Activate();
}

void MergeMenu_ProfileHelper::EndEdit(const std::string& typed) {
    // A name with nothing left after cleaning is dropped and the saved one stays.
    if (std::string name = CleanName(typed); !name.empty()) {
        profileSO->SetProfileName(std::move(name));
    }
    RefreshName();
    // Put off rather than done at once, so the field is not deactivated from inside its own
    // end-edit event.
    RunAfter(0, [this] { SafeDeactivateInput(); });
}
