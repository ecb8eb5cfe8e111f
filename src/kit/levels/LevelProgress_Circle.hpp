#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

class Image;
class Text;

namespace Kit {

/// Shows how far the player is through the level: this level's number, the next one's, and a fill that eases towards
/// the progress the game gives it. The first one made lives on across scenes, so its object must be a root object; any
/// later one removes its own object.
class LevelProgress_Circle final : public Component {
public:
    static inline Ref<LevelProgress_Circle> instance;

    /// Shows `testLevel` in place of the level it is given.
    bool isTestNum = false;
    int testLevel = 1;
    Ref<Image> fillImage;
    /// This level's number and the next one's.
    Ref<Text> num1_text;
    Ref<Text> num2_text;
    /// From 0 to 1: what the fill moves towards.
    float perc_virtual = 0;

    /// The share of the remaining gap that the fill covers each frame.
    static constexpr float kEasing = 0.1f;

    /// Shows the level's numbers and empties the fill.
    void RefreshAll(int levelNum);
    /// The same: the colour is not used.
    void RefreshAll(int levelNum, Color fillColor);
    void Fill_Change(float perc) { perc_virtual = perc; }

private:
    void HandleCreated() override;
    void HandleFrame() override { Fill_move(); }
    void Fill_move();
};

}  // namespace Kit
