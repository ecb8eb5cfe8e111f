#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"

namespace Zyr::ScriptableValue {

/// A value asset that holds a list. An empty list answers every access with a blank; a bad index fails.
template <class T>
class ScriptableValueList : public ScriptableValue<std::vector<T>> {
public:
    virtual T GetRandom() const { return At(Random::Range(0, Count())); }
    virtual T GetAt(int index) const { return At(index); }
    virtual T GetAt_Clamped(int index) const { return At(Math::Clamp(index, 0, Count() - 1)); }
    /// Only indices of 0 and above wrap.
    virtual T GetAt_Looped(int index) const { return At(index % std::max(Count(), 1)); }

    int Count() const { return Lists::Count(this->value); }

private:
    T At(int index) const { return this->value.empty() ? Blank() : this->value.at(static_cast<std::size_t>(index)); }

    static T Blank() {
        if constexpr (std::same_as<T, Color>) {
            return Color::Clear();
        } else {
            return T{};
        }
    }
};

class ScriptableColorList : public ScriptableValueList<Color> {};
class ScriptableFloatList : public ScriptableValueList<float> {};
class ScriptableSpriteList : public ScriptableValueList<Ref<Sprite>> {};
class ScriptableStringList : public ScriptableValueList<std::string> {};

}  // namespace Zyr::ScriptableValue
