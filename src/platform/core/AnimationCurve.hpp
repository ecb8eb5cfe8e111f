#pragma once

#include <initializer_list>
#include <vector>

/// A keyframed curve of Hermite segments. It holds its first and last value outside its keys, and is 0 when empty.
///
///     AnimationCurve pop{{0, 0}, {0.7f, 1.2f}, {1, 1}};   // eases into and out of each key
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys);

    static AnimationCurve Constant(float value, float duration = 1);
    static AnimationCurve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static AnimationCurve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);
    /// Starts at rest and speeds up.
    static AnimationCurve EaseIn(float fromTime, float fromValue, float toTime, float toValue);
    /// Starts fast and comes to rest.
    static AnimationCurve EaseOut(float fromTime, float fromValue, float toTime, float toValue);
    /// Straight lines from key to key.
    static AnimationCurve Polyline(std::initializer_list<Key> keys);
    /// Flows through the keys without stopping at them.
    static AnimationCurve Smooth(std::initializer_list<Key> keys);

    float Evaluate(float time) const;

    /// The time of the last key.
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }
    bool IsEmpty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }
    void AddKey(Key key);

private:
    std::vector<Key> keys_;
};
