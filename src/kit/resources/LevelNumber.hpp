#pragma once

#include "kit/resources/GameResource.hpp"

namespace Kit {

/// The number of the level being played, saved under "LN". The scene-per-level loader reads it to know which scene
/// to load.
class LevelNumber final : public GameResource<int> {
public:
    static constexpr const char* kKey = "LN";

    /// The level number of the scene's resource manager; 0 to read and nothing to write while there is none.
    static int Value();
    static void SetValue(int number);

    std::string PrefsKey() const override { return kKey; }

protected:
    int LoadValue() override;
    void SaveValue() override;
};

}  // namespace Kit
