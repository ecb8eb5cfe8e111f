#pragma once

#include "framework/screens/UiScreen.hpp"

class AddMovesScreen;

/// Announces that the moves have run out. Once it has been hidden, it opens the offer of more.
class OutOfMovesScreen final : public DrelkAssets::UiScreenSystem::UiScreenImpl {
public:
    void HandleCreated() override;

private:
    void LosingEventHandler() { UiScreen().Show(); }
    void OnHide();

    Ref<AddMovesScreen> addMovesScreen;
};
