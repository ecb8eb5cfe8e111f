#pragma once

#include "platform/animation/AnimatedProperty.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::Utilities {

/// A row of ten values that a clip drives one by one and that others read as a curve.
class Equalizer : public Component, public IAnimationListener {
public:
    float min = 0;
    float max = 1;
    float band0 = 0, band1 = 0, band2 = 0, band3 = 0, band4 = 0;
    float band5 = 0, band6 = 0, band7 = 0, band8 = 0, band9 = 0;
    Event<> onValueChanged;

    float Band0() const { return band0; }
    float Band1() const { return band1; }
    float Band2() const { return band2; }
    float Band3() const { return band3; }
    float Band4() const { return band4; }
    float Band5() const { return band5; }
    float Band6() const { return band6; }
    float Band7() const { return band7; }
    float Band8() const { return band8; }
    float Band9() const { return band9; }

    /// `t` runs from 0 to 1. Anywhere between two bands the value is their mean.
    float GetValue(float t);
    void UpdateArray();

    void HandleAnimated() override { onValueChanged.Raise(); }

private:
    std::array<float, 10> bands{};
};

}  // namespace DrelkAssets::Utilities
