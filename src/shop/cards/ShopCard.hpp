#pragma once

#include "platform/scene/Component.hpp"

class Animator;

/// A card on the shop's shelves, which comes into view a moment after it is switched on.
class ShopCard : public Component {
public:
    /// With the states "Hidden" and "Show".
    Ref<Animator> _animator;
    float showDelay = 0;

    void HandleEnabled() override { RestartShow(); }
    void HandleStarted() override { RestartShow(); }

protected:
    void RestartShow();

private:
    Routine ShowAfterDelay();

    RoutineHandle show_;
};
