#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Masks.hpp"
#include "support/PixelTest.hpp"

using testing::ElementsAre;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class CanvasDrawingTest : public PixelTest {
protected:
    /// An image over a part of its parent, given in fractions.
    static SceneObject& Paint(SceneObject& parent, Color color, Vector2 min = {0, 0}, Vector2 max = {1, 1}) {
        SceneObject& object = parent.AddChild("Paint");
        object.Rect().SetAnchors(min, max).SetOffsets({}, {});
        object.Add<Image>().color = color;
        return object;
    }

    SceneObject& screen = Spawn<Canvas>().Object();
};

}  // namespace

TEST_F(CanvasDrawingTest, ACanvasWithItsOwnOrderEscapesMasksButNotFading) {
    SceneObject& frame = Paint(screen, kBlue, {0, 0}, {0.25f, 1});
    frame.Add<RectMask>();
    SceneObject& wide = Paint(frame, kRed, {0, 0}, {3, 1});
    Paint(screen, Color::White(), {0.5f, 0});
    EXPECT_THAT(Look(4, 1), ElementsAre("R.WW"));

    wide.Add<Canvas>(1);
    EXPECT_THAT(Look(4, 1), ElementsAre("RRRW"));
    frame.Add<CanvasGroup>().alpha = 0;
    EXPECT_THAT(Look(4, 1), ElementsAre("..WW"));
}

TEST_F(CanvasDrawingTest, AMaskCutsItsChildrenAndPunchesAHoleElsewhere) {
    auto& cutout = Paint(screen, Color::Clear()).Add<CutoutMask>();
    Paint(cutout.Object(), kBlue);
    SceneObject& hole = Paint(screen, Color::White(), {0.25f, 0}, {0.75f, 1});
    hole.Add<Mask>().showMaskGraphic = false;
    Paint(hole, kRed, {0.5f, 0}, {2, 1});
    cutout.holes = hole;
    EXPECT_THAT(Look(4, 1), ElementsAre("B.RB"));
}

TEST_F(CanvasDrawingTest, Filling) {
    struct Case {
        FillDirection direction;
        float amount;
        std::vector<std::string> look;
    };
    const Case cases[] = {{FillDirection::RightToLeft, 0.5f, {".R", ".R"}},
                          {FillDirection::BottomToTop, 0.5f, {"..", "RR"}},
                          {FillDirection::Clockwise, 0.25f, {".R", ".."}},
                          {FillDirection::Clockwise, 0.75f, {".R", "RR"}},
                          {FillDirection::CounterClockwise, 0.5f, {"R.", "R."}}};
    Image& image = Paint(screen, kRed).Get<Image>();
    for (const Case& each : cases) {
        image.fillDirection = each.direction;
        image.fillAmount = each.amount;
        EXPECT_EQ(Look(2, 2), each.look);
    }
}

TEST_F(CanvasDrawingTest, WhatOpaqueThingsHideIsBackInTheVeryFrameThatTheyStopHidingIt) {
    Paint(screen, kRed, {0, 0}, {0.75f, 1});
    SceneObject& menu = Paint(screen, kBlue);
    menu.Add<Canvas>(1);
    Paint(menu, Color::White(), {0.25f, 0}, {0.5f, 1});
    EXPECT_THAT(Look(4, 1), ElementsAre("BWBB"));
    EXPECT_THAT(Look(4, 1), ElementsAre("BWBB"));

    menu.Get<Image>().SetAlpha(0.5f);
    EXPECT_THAT(Look(4, 1), ElementsAre("?W??"));
    menu.Get<Image>().SetAlpha(1);
    EXPECT_THAT(Look(4, 1), ElementsAre("BWBB"));
    menu.Rect().SetAnchors({0, 0}, {0.5f, 1});
    EXPECT_THAT(Look(8, 1), ElementsAre("BWBBRR.."));
}
