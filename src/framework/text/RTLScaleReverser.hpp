#pragma once

#include "platform/scene/Component.hpp"

/// Mirrors its object while the language reads from right to left.
class RTLScaleReverser : public Component {
public:
    bool isReversed = false;

    /// Mirrors each direct child back again: a row then runs the other way, and what is in it stays readable.
    void AddToChildren();

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void Apply();
};
