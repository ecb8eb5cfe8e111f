/*
 * Samples the colour keys and the alpha keys apart, by the same blend, and joins the two results.
 */
#include "platform/render/Gradient.hpp"

#include "platform/core/Math.hpp"

namespace {

template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, Value Key::* value, float time) {
    if (keys.empty()) {
        return Key{}.*value;
    }
    // A time that falls exactly on a key takes that key as `before`. With `FadeInOut(0.2f, 0.6f)`,
    // time 0.1 lies between the alpha keys at 0 and 0.2, halfway, and gives 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& before = next == keys.begin() ? *next : *(next - 1);
    // Outside the keys both neighbours are the same one, which holds the end value.
    const Key& after = next == keys.end() ? keys.back() : *next;
    return Math::Lerp(before.*value, after.*value, Math::InverseLerp(before.time, after.time, time));
}

}  // namespace

Gradient::Gradient(std::initializer_list<ColorKey> keys) : colorKeys(keys) {
    for (const ColorKey& key : keys) {
        alphaKeys.push_back({key.time, key.color.a});
    }
}

Gradient Gradient::FadeOut(float from) {
    Gradient gradient;
    gradient.alphaKeys = {{from, 1}, {1, 0}};
    return gradient;
}

Gradient Gradient::FadeInOut(float shown, float fading) {
    Gradient gradient;
    gradient.alphaKeys = {{0, 0}, {shown, 1}, {fading, 1}, {1, 0}};
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    return Blend(colorKeys, &ColorKey::color, time).WithAlpha(Blend(alphaKeys, &AlphaKey::alpha, time));
}
