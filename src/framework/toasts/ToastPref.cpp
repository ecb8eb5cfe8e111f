/*
 * Fills a toast with plain text or a localized term, brings it in front of its siblings and hands
 * it back through its end action when its time is up.
 */
#include "framework/toasts/ToastPref.hpp"

#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"

ToastPref& ToastPref::Create(SceneObject& parent, EndAction endAction) const {
    ToastPref& view = Instantiate(*this, &parent);
    view._endAction = std::move(endAction);
    return view;
}

void ToastPref::SetData(const std::string& newString) {
    // A reused view may still carry the term of an earlier toast, so it is cleared before the
    // plain text is written.
    localize->SetTerm(LocalizedText::kNoTerm);
    contentText->SetText(newString);
    Show();
}

void ToastPref::SetData(const LocalizedString& newLocalizedString, const TextParameters& parameters) {
    for (const auto& [name, value] : parameters) {
        // The values go in before the term that uses them.
        localizationParamsManager->Set(name, value, LocalizationParameters::Refresh::Later);
    }
    localize->SetTerm(newLocalizedString);
    Show();
}

void ToastPref::Show() {
    Object().SetAsLastSibling();
    Object().SetActive(true);
    StartRoutine(EndLater());
}

Routine ToastPref::EndLater() {
    co_await RealSeconds(kShowSeconds);
    _endAction(*this);
}
