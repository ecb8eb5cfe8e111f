/*
 * Gives each panel type a static reference, through which static calls reach the living panel.
 * HandleCreated fills it and HandleDestroyed clears it, so every static call checks it first.
 */
#pragma once

#include "kit/panels/GameUIPanel.hpp"

namespace Kit {

/// A panel of which a scene has one, opened and closed from anywhere by its type: `ShoppingPanel::ShowPanel()`.
/// While none lives, these do nothing.
template <class Concrete>
class GameUIPanelSingletone : public GameUIPanel {
public:
    static inline Ref<Concrete> Instance;

    static void ShowPanel() {
        if (Instance) {
            Instance->Show();
        }
    }
    static void HidePanel() {
        if (Instance) {
            Instance->Hide();
        }
    }
    template <class Owner, class Handler>
    static void RegisterOpenedListener(Owner& owner, Handler handler) {
        // A listener offered before the panel is created is dropped, not kept for later.
        if (Instance) {
            Instance->OpenedEvent.Add(owner, handler);
        }
    }
    template <class Owner, class Method>
    static void UnregisterOpenedListener(const Owner& owner, Method method) {
        if (Instance) {
            Instance->OpenedEvent.Remove(owner, method);
        }
    }
    template <class Owner, class Handler>
    static void RegisterClosedListener(Owner& owner, Handler handler) {
        if (Instance) {
            Instance->ClosedEvent.Add(owner, handler);
        }
    }
    template <class Owner, class Method>
    static void UnregisterClosedListener(const Owner& owner, Method method) {
        if (Instance) {
            Instance->ClosedEvent.Remove(owner, method);
        }
    }

protected:
    // The cast holds only when Concrete is itself the class that derives from this template, as in
    // `ShoppingPanel : GameUIPanelSingletone<ShoppingPanel>`.
    void HandleCreated() override { Instance = static_cast<Concrete&>(*this); }
    void HandleDestroyed() override {
        // The base must still run, or a panel destroyed while open would stay in the count of open
        // panels.
        GameUIPanel::HandleDestroyed();
        Instance = nullptr;
    }
};

}  // namespace Kit
