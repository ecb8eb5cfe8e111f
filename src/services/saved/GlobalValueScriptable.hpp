#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Assets.hpp"

/// The curves that every counting number shares.
class GlobalValueScriptable : public Asset {
public:
    /// Both run over normalised time.
    struct TextValueDisplayerConfig {
        AnimationCurve valueChangeCurve;
        AnimationCurve scaleChangeCurve;
    };

    TextValueDisplayerConfig TextValueDisplayer;
};
