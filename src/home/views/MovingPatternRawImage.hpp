#pragma once

#include "platform/scene/Component.hpp"

class RawImage;

/// Lets a repeating pattern drift.
class MovingPatternRawImage : public Component {
public:
    Ref<RawImage> pattern;
    /// In repeats of the pattern a second.
    Vector2 speed{0.05f, 0.02f};

    void HandleFrame() override;
};
