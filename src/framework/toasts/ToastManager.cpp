/*
 * Hands each message to an idle view from a stack and takes the view back once its time is up, so
 * the pool grows only to the largest number of toasts shown at once. The static calls go to the
 * registered manager and drop the message when there is none.
 */
#include "framework/toasts/ToastManager.hpp"

#include "framework/toasts/ToastPref.hpp"

void ToastManager::HandleCreated() {
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = *this;
    }
    Object().KeepAcrossScenes();
}

void ToastManager::TryShowToast(const std::string& targetString) {
    if (Instance) {
        Instance->ShowToast(targetString);
    }
}

void ToastManager::TryShowToast(const LocalizedString& localizedString, const TextParameters& parameters) {
    if (Instance) {
        Instance->ShowToast(localizedString, parameters);
    }
}

void ToastManager::ShowToast(const std::string& targetString) {
    TakeView().SetData(targetString);
}

void ToastManager::ShowToast(const LocalizedString& localizedString, const TextParameters& parameters) {
    TakeView().SetData(localizedString, parameters);
}

void ToastManager::TestToast() {
    ShowToast(std::string("Test Toast Show"));
}

ToastPref& ToastManager::TakeView() {
    if (ToastStack.empty()) {
        // A new view enters through the stack like a returned one, so it is inactive until its
        // text is set and the pop below finds exactly one entry.
        ReturnView(_ToastPref->Create(Object(), [this](ToastPref& view) { ReturnView(view); }));
    }
    ToastPref& view = *ToastStack.back();
    ToastStack.pop_back();
    return view;
}

void ToastManager::ReturnView(ToastPref& view) {
    view.Object().SetActive(false);
    ToastStack.emplace_back(view);
}
