/*
 * Runs a single menu, made on the first `start` and reused for later cells. Other states hide it,
 * except a `finish` that comes after the menu's arrow has filled.
 */
#include "merge/board/MergeGridSettingManager.hpp"

#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridSettingPref.hpp"
#include "merge/board/MergeTouchPressEnum.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"

#include <array>

namespace {

// Indexed by the enum's value, so the order must match MergeTouchPressEnum.
constexpr std::array kStateNames{"None", "start", "fail", "finish"};

}  // namespace

void MergeGridSettingManager::HandleCreated() {
    if (!instance) {
        instance = this;
    }
}

void MergeGridSettingManager::HandleEnabled() {
    eventHolder->OnItemSettingSoldEvent.Add(*this, &MergeGridSettingManager::ItemSold);
}

void MergeGridSettingManager::HandleDisabled() {
    eventHolder->OnItemSettingSoldEvent.RemoveAll(*this);
}

void MergeGridSettingManager::ChangeState(MergeTouchPressEnum state, MergeGridCell* cell) {
    Log::Info("setting manager  {0}", kStateNames[static_cast<int>(state)]);
    if (state == MergeTouchPressEnum::start) {
        if (!_currentGridSetting) {
            _currentGridSetting = Instantiate(*_gridSettingPref, &Object());
            // Hidden first, because Activation(true) plays the animation and places the menu only
            // when it was not showing.
            _currentGridSetting->Activation(false);
        }
        // The cell must be set before Activation(true), which reads its item's layer and its
        // position.
        _currentGridSetting->SetGridCell(*cell);
        _currentGridSetting->Activation(true);
        return;
    }
    const bool staysOpen = state == MergeTouchPressEnum::finish && IsSettingCompleted();
    if (_currentGridSetting && !staysOpen) {
        _currentGridSetting->Activation(false);
    }
}

bool MergeGridSettingManager::IsSettingCompleted() const {
    return _currentGridSetting && _currentGridSetting->IsCompleted();
}

void MergeGridSettingManager::ItemSold() {
    // Hiding the menu does not clear its cell, so the item can still be removed afterwards.
    ChangeState(MergeTouchPressEnum::None);
    if (_currentGridSetting) {
        _currentGridSetting->ItemSold();
    }
}
