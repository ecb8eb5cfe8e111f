/*
 * Evaluates a curve made of cubic pieces between keys sorted by time. Each piece is shaped by the
 * values at its ends, the left key's out tangent and the right key's in tangent; the factory
 * methods differ in how they set those tangents. AddKey keeps the order that Evaluate's search
 * relies on.
 */
#include "platform/core/AnimationCurve.hpp"

#include <algorithm>

namespace {

using Key = AnimationCurve::Key;

float Slope(const Key& from, const Key& to) {
    // Two keys at one time count as flat, which avoids a division by zero.
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Constant(float value, float duration) {
    return {{0, value}, {duration, value}};
}

AnimationCurve AnimationCurve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    return Polyline({{fromTime, fromValue}, {toTime, toValue}});
}

AnimationCurve AnimationCurve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return {{fromTime, fromValue}, {toTime, toValue}};
}

AnimationCurve AnimationCurve::EaseIn(float fromTime, float fromValue, float toTime, float toValue) {
    // With a flat start, twice the average slope at the end turns the cubic into t * t: from 0 to
    // 1, halfway gives 0.25.
    const float tangent = 2 * Slope({fromTime, fromValue}, {toTime, toValue});
    return {{fromTime, fromValue}, {toTime, toValue, tangent, tangent}};
}

AnimationCurve AnimationCurve::EaseOut(float fromTime, float fromValue, float toTime, float toValue) {
    const float tangent = 2 * Slope({fromTime, fromValue}, {toTime, toValue});
    return {{fromTime, fromValue, tangent, tangent}, {toTime, toValue}};
}

AnimationCurve AnimationCurve::Polyline(std::initializer_list<Key> keys) {
    AnimationCurve curve(keys);
    for (std::size_t i = 1; i < curve.keys_.size(); ++i) {
        // When both ends of a piece have its own slope, the cubic reduces to a straight line. An
        // inner key gets different in and out tangents, which keeps its corner sharp.
        curve.keys_[i - 1].outTangent = curve.keys_[i].inTangent = Slope(curve.keys_[i - 1], curve.keys_[i]);
    }
    return curve;
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<Key> keys) {
    AnimationCurve curve(keys);
    std::vector<Key>& sorted = curve.keys_;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const Key& before = sorted[i == 0 ? 0 : i - 1];
        const Key& after = sorted[std::min(i + 1, sorted.size() - 1)];
        // An inner key takes the slope between its neighbours: for (0, 0), (1, 1), (3, 1) the
        // middle one gets 1/3. An end key stands in for its missing neighbour, and a lone key gets
        // 0.
        sorted[i].inTangent = sorted[i].outTangent = Slope(before, after);
    }
    return curve;
}

void AnimationCurve::AddKey(Key key) {
    keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    // Finds the first key strictly later than the time, so the span below is above zero. Of
    // several keys at one time the last added wins, which makes a step.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float eased = t * t * (3 - 2 * t);
    // Tangents are per unit of time while t runs from 0 to 1, hence the factor span. With flat
    // tangents, (0, 0) to (2, 4) at time 0.5 has t = 0.25, eased = 0.15625 and the result 0.625.
    return from.value + (next->value - from.value) * eased +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}
