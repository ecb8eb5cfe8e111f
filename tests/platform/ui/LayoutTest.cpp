/*
 * Builds small trees of boxes, runs layout by stepping frames or calling Layout::Rebuild, then
 * compares sizes and world corners with exact numbers. Settings are made before the step or
 * rebuild, because the results are read only after it.
 */
#include "platform/text/Localization.hpp"
#include "platform/ui/Fitters.hpp"
#include "platform/ui/LayoutGroups.hpp"
#include "support/UiTest.hpp"

using LayoutTest = UiTest;

namespace {

Vector2 CornerOf(SceneObject& object) {
    return object.Rect().WorldCorners()[0];
}

}  // namespace

// The smaller screen-to-reference ratio sets the scale and the other axis gains units. For 720 by
// 960 the ratios are 0.67 and 0.5, so the width becomes 720 / 0.5 = 1440.
TEST_F(LayoutTest, ACanvasIsNeverSmallerThanItsReference) {
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{720, 960}, {1440, 1920}}, {{540, 1260}, {1080, 2520}}};
    for (const auto& [screen, units] : cases) {
        Screen::SetSize(screen.x, screen.y);
        StepFrames();
        EXPECT_EQ(canvas->Rect().Size(), units);
        EXPECT_EQ(Vector2(canvas->Rect().WorldCorners()[2]), Vector2(screen));
    }
}

TEST_F(LayoutTest, ARowSkipsHiddenChildrenSharesSpareRoomAndMirrors) {
    Localization::SetLanguage(Localization::kEnglish);
    SceneObject& bar = AddBox({0, 0}, {1000, 200});
    auto& row = bar.Add<HorizontalLayoutGroup>();
    row.padding.left = 50;
    row.spacing = 10;
    row.controlChildWidth = true;
    row.mirrorForRightToLeft = true;
    SceneObject& icon = AddBox(bar, {}, {100, 100});
    AddBox(bar, {}, {100, 100}).SetActive(false);
    SceneObject& name = AddBox(bar, {}, {100, 60});
    name.Add<LayoutElement>().flexible = 1;

    StepFrames(2);
    // The name starts at 50 + 100 + 10 = 160 and takes the remaining 840 of 1000. A hidden child
    // that still counted would push it further right.
    EXPECT_EQ(CornerOf(icon), Vector2(50, 50));
    EXPECT_EQ(CornerOf(name), Vector2(160, 70));
    EXPECT_EQ(name.Rect().Width(), 840);

    Localization::SetLanguage(Localization::kPersian);
    StepFrames();
    // Mirroring turns the left padding into a right one: 1000 - 50 - 100 = 850.
    EXPECT_EQ(CornerOf(icon), Vector2(850, 50));
    EXPECT_EQ(CornerOf(name), Vector2(0, 70));
}

TEST_F(LayoutTest, NestedFittedGroupsSettleInOneRebuild) {
    SceneObject& page = AddBox({0, 0}, {320, 0});
    // With the pivot at the bottom left, the page grows upwards and its corner stays at the
    // origin.
    page.Rect().SetPivot(Anchor::kBottomLeft).SetAnchoredPosition({});
    page.Add<VerticalLayoutGroup>().controlChildWidth = true;
    page.Add<ContentSizeFitter>().fitHeight = true;
    SceneObject& shelf = AddBox(page, {}, {0, 0});
    shelf.Add<GridLayoutGroup>().spacing = {10, 10};
    shelf.Add<ContentSizeFitter>().fitHeight = true;
    for (int i = 0; i < 4; ++i) {
        AddBox(shelf, {}, {1, 1});
    }
    AddBox(page, {}, {0, 40});

    Layout::Rebuild(page);
    // Three 100 wide cells and two gaps fill 320, so four cells need two rows: 210, plus the 40
    // high box.
    EXPECT_EQ(page.Rect().Height(), 250);
    EXPECT_EQ(CornerOf(shelf.Child(2)), Vector2(220, 150));
    EXPECT_EQ(CornerOf(shelf.Child(3)), Vector2(110, 40)) << "alone in the middle of the last row";
}

TEST_F(LayoutTest, AspectFitting) {
    // The parent is 400 by 600 and the ratio 2, so enveloping it takes the full height and 600 * 2
    // = 1200 of width.
    const std::pair<AspectMode, Vector2> cases[] = {{AspectMode::FitInParent, {400, 200}},
                                                    {AspectMode::EnvelopeParent, {1200, 600}},
                                                    {AspectMode::WidthControlsHeight, {100, 50}},
                                                    {AspectMode::HeightControlsWidth, {200, 100}}};
    for (const auto& [mode, size] : cases) {
        SceneObject& picture = AddBox(AddBox({0, 0}, {400, 600}), {}, {100, 100});
        auto& fitter = picture.Add<AspectRatioFitter>();
        fitter.mode = mode;
        fitter.aspectRatio = 2;
        StepFrames();
        EXPECT_EQ(picture.Rect().Size(), size);
    }
}
