#pragma once

#include "platform/scene/Assets.hpp"

#include <functional>

namespace Kit {

/// Opens and closes a panel that the caller has no reference to. It holds one handler of each kind: registering
/// another replaces it.
class PanelEvent final : public Asset {
public:
    std::function<void()> showListener;
    std::function<void()> hideListener;

    void Show() const;
    void Hide() const;
    void RegisterShowListener(std::function<void()> action) { showListener = std::move(action); }
    void RegisterHideListener(std::function<void()> action) { hideListener = std::move(action); }
    void UnregisterShowListener() { showListener = nullptr; }
    void UnregisterHideListener() { hideListener = nullptr; }
    void Clear();
};

}  // namespace Kit
