#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

class ToastPref;

/// Shows short messages on top of everything, reusing its views. The first one lives for the whole run.
class ToastManager : public Component {
public:
    static inline Ref<ToastManager> Instance;

    Ref<ToastPref> _ToastPref;

    // Without a manager these do nothing. The first takes a plain text and the second a term.
    static void TryShowToast(const std::string& targetString);
    static void TryShowToast(const LocalizedString& localizedString, const TextParameters& parameters = {});

    void ShowToast(const std::string& targetString);
    void ShowToast(const LocalizedString& localizedString, const TextParameters& parameters = {});
    void TestToast();

    void HandleCreated() override;

private:
    ToastPref& TakeView();
    void ReturnView(ToastPref& view);

    /// The views that are not showing.
    std::vector<Ref<ToastPref>> ToastStack;
};
