#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::Utilities {

/// Lets an action list or a clip switch its object off.
class SelfDisabler : public Component {
public:
    void DisableSelf() { Object().SetActive(false); }
};

}  // namespace DrelkAssets::Utilities
