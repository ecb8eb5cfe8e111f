#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

class LocalizationParameters;
class LocalizedText;
class Text;

/// The view of one toast.
class ToastPref : public Component {
public:
    using EndAction = std::function<void(ToastPref&)>;

    /// In real time, so that pausing the game does not hold a toast on the screen.
    static constexpr float kShowSeconds = 2;

    Ref<Text> contentText;
    Ref<LocalizedText> localize;
    Ref<LocalizationParameters> localizationParamsManager;

    /// Called on the template. `endAction` runs each time the copy has been shown for its time.
    ToastPref& Create(SceneObject& parent, EndAction endAction) const;

    void SetData(const std::string& newString);
    void SetData(const LocalizedString& newLocalizedString, const TextParameters& parameters);

private:
    void Show();
    Routine EndLater();

    EndAction _endAction;
};
