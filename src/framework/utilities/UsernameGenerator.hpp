#pragma once

#include "framework/values/ScriptableValueList.hpp"

namespace DrelkAssets::Utilities {

/// Makes up player names such as "BraveSara07".
class UsernameGenerator : public Asset {
public:
    Ref<Zyr::ScriptableValue::ScriptableStringList> firstNames;
    Ref<Zyr::ScriptableValue::ScriptableStringList> adjectives;
    float adjectiveProbability = 0;
    float numberProbability = 0;
    /// Both ends are included.
    Vector2Int numberRange;

    std::string Generate() const;
    void Test() const;
};

}  // namespace DrelkAssets::Utilities
