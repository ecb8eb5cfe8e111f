#pragma once

#include "platform/scene/Component.hpp"

class TextField;

/// The debug panel's field for a level number.
class GoToLevel : public Component {
public:
    Ref<TextField> inputField;

    /// Deliberately inert: players must not be able to skip levels from the debug panel.
    void TryGoToLevel() {}
};
