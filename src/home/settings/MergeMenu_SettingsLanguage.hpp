#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "platform/scene/Component.hpp"

class Button;
class MergeEventHolderSciptable;

namespace Zyr::ScriptableValue {
class ScriptableScene;
}

/// The choice of languages. It lies over the settings and so does not go through the queue.
class MergeMenu_SettingsLanguage : public MergeMenu_Base {
public:
    Ref<Button> closeButton;
    Ref<MergeEventHolderSciptable> eventHolder;

    static MergeMenu_SettingsLanguage& Create(const MergeMenu_SettingsLanguage& menuTemplate, SceneObject* parent);

    void MenuOpen() { ShowContent(true); }
    void MenuClose() { ShowContent(false); }

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
};

/// One language. Choosing another than the present one starts the game over in it.
class MergeMenu_SettingsLanguage_Button : public Component {
public:
    Ref<Button> _button;
    std::string languageName;
    Ref<Zyr::ScriptableValue::ScriptableScene> startLoadinScene;
    Ref<SceneObject> checkMarkObject;

    void HandleCreated() override;

private:
    bool IsCurrent() const;
    void Choose();
};
