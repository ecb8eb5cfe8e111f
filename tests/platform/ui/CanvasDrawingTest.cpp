/*
 * Draws small canvases and compares the screen with rows of letters: R, B and W for red, blue and
 * white, a dot where nothing is drawn and a question mark for a mixed colour. Paint builds the
 * scenes from images anchored to fractions of their parents, so each expected row follows from
 * simple arithmetic. Many tests look, change one thing and look again, which checks that nothing
 * stale from the previous frame remains.
 */
#include "platform/render/Material.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Masks.hpp"
#include "platform/ui/RawImage.hpp"
#include "support/PixelTest.hpp"

using testing::ElementsAre;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// White on the left and clear on the right.
Ref<Sprite> HalfWhite() {
    // The pixels start as zeros, which is clear. With a single row, filling the first half of the
    // bytes turns the left 32 of 64 pixels opaque white.
    constexpr int kWidth = 64;
    Bitmap bitmap{kWidth, 1, std::vector<std::uint8_t>(kWidth * Bitmap::kBytesPerPixel)};
    std::fill_n(bitmap.pixels.begin(), bitmap.pixels.size() / 2, 255);
    return Sprite::FromTexture(Assets::Create<Texture>("HalfWhite", std::move(bitmap)));
}

class CanvasDrawingTest : public PixelTest {
protected:
    /// An image over a part of its parent, given in fractions.
    static SceneObject& Paint(SceneObject& parent, Color color, Vector2 min = {0, 0}, Vector2 max = {1, 1}) {
        // Fractions may go beyond 1, which makes a child reach past its parent. With zero offsets
        // the edges lie exactly on the anchors.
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
    // Three times as wide as its parent, it would cover columns 0 to 2, but the mask cuts it to
    // the frame's column 0.
    SceneObject& wide = Paint(frame, kRed, {0, 0}, {3, 1});
    Paint(screen, Color::White(), {0.5f, 0});
    EXPECT_THAT(Look(4, 1), ElementsAre("R.WW"));

    // With its own order it leaves the frame's mask and is drawn over the white picture in column
    // 2. The group added to the frame below still fades it out.
    wide.Add<Canvas>(1);
    EXPECT_THAT(Look(4, 1), ElementsAre("RRRW"));
    frame.Add<CanvasGroup>().alpha = 0;
    EXPECT_THAT(Look(4, 1), ElementsAre("..WW"));
}

TEST_F(CanvasDrawingTest, ACanvasWithItsOwnOrderFollowsWhatIsAboveItFromFrameToFrame) {
    SceneObject& middle = Paint(screen, kBlue, {0, 0}, {0.5f, 1});
    Canvas& middleCanvas = middle.Add<Canvas>(1);
    // Half to twice the width of a parent that fills columns 0 and 1, so it covers columns 1 to 3.
    SceneObject& inner = Paint(middle, kRed, {0.5f, 0}, {2, 1});
    inner.Add<Canvas>(2);
    auto& fading = screen.Add<CanvasGroup>();
    EXPECT_THAT(Look(4, 1), ElementsAre("BRRR"));

    fading.alpha = 0;
    EXPECT_THAT(Look(4, 1), ElementsAre("...."));
    fading.alpha = 1;
    // Switching this canvas off also darkens the inner one, although that has a canvas and an
    // order of its own.
    middleCanvas.SetEnabled(false);
    EXPECT_THAT(Look(4, 1), ElementsAre("...."));
    middleCanvas.SetEnabled(true);
    EXPECT_THAT(Look(4, 1), ElementsAre("BRRR"));
    // Taken away while switched off, it leaves the canvas below it standing alone.
    middleCanvas.SetEnabled(false);
    EXPECT_THAT(Look(4, 1), ElementsAre("...."));
    middleCanvas.DestroyImmediately();
    EXPECT_THAT(Look(4, 1), ElementsAre("BRRR"));

    // Moved below a canvas that is switched off, it goes dark with it.
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    elsewhere.Add<Canvas>().SetEnabled(false);
    inner.SetParent(&elsewhere);
    EXPECT_THAT(Look(4, 1), ElementsAre("BB.."));
}

TEST_F(CanvasDrawingTest, AnImageDrawnAgainShowsEveryChangeSinceTheLastFrame) {
    SceneObject& object = Paint(screen, kRed, {0, 0}, {0.5f, 1});
    Image& image = object.Get<Image>();
    EXPECT_THAT(Look(4, 1), ElementsAre("RR.."));

    image.color = kBlue;
    EXPECT_THAT(Look(4, 1), ElementsAre("BB.."));
    object.Rect().SetAnchors({0, 0}, {1, 1});
    EXPECT_THAT(Look(4, 1), ElementsAre("BBBB"));
    object.SetLocalScale({0.5f, 1, 1});
    // Halved about its middle, the picture shrinks from four columns to the two in the centre.
    EXPECT_THAT(Look(4, 1), ElementsAre(".BB."));
    object.SetLocalScale(1);

    image.color = Color::White();
    image.sprite = HalfWhite();
    EXPECT_THAT(Look(4, 1), ElementsAre("WW.."));
    // The same picture, cut from its texture otherwise.
    image.sprite->textureRect = {{40, 0}, {24, 1}};
    EXPECT_THAT(Look(4, 1), ElementsAre("...."));
}

TEST_F(CanvasDrawingTest, AMaskCutsItsChildrenAndPunchesAHoleElsewhere) {
    auto& cutout = Paint(screen, Color::Clear()).Add<CutoutMask>();
    Paint(cutout.Object(), kBlue);
    SceneObject& hole = Paint(screen, Color::White(), {0.25f, 0}, {0.75f, 1});
    hole.Add<Mask>().showMaskGraphic = false;
    // Spans 0.5 to 1.25 of the screen. The mask on the hole ends at 0.75, which leaves column 2.
    Paint(hole, kRed, {0.5f, 0}, {2, 1});
    cutout.holes = hole;
    // The blue is kept out of the hole's columns 1 and 2. Column 1 stays empty because the mask's
    // own white picture is hidden.
    EXPECT_THAT(Look(4, 1), ElementsAre("B.RB"));
}

TEST_F(CanvasDrawingTest, Filling) {
    struct Case {
        FillDirection direction;
        float amount;
        std::vector<std::string> look;
    };
    // Rows are listed from the top. Turning fills start at the top middle: a clockwise quarter
    // takes the top right cell, three quarters add the bottom right and bottom left, and a
    // counterclockwise half takes the left column.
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
    // Looked at twice so that the frame is also right when nothing has changed since the last one.
    EXPECT_THAT(Look(4, 1), ElementsAre("BWBB"));

    menu.Get<Image>().SetAlpha(0.5f);
    // The blue now mixes with the red behind it, so red that was left out while hidden must be
    // back in this same frame. Column 3 has nothing behind the blue and is mixed as well.
    EXPECT_THAT(Look(4, 1), ElementsAre("?W??"));
    menu.Get<Image>().SetAlpha(1);
    EXPECT_THAT(Look(4, 1), ElementsAre("BWBB"));
    menu.Rect().SetAnchors({0, 0}, {0.5f, 1});
    // The menu shrinks to the left half, cells 0 to 3 of 8, and its white child to cell 1. The red
    // reaches 0.75, so it reappears in cells 4 and 5.
    EXPECT_THAT(Look(8, 1), ElementsAre("BWBBRR.."));
}

TEST_F(CanvasDrawingTest, APictureHidesNothingOnceItsMaterialHasShiftedItsOpaquePart) {
    Paint(screen, kRed);
    auto& image = Paint(screen, Color::White()).Get<Image>();
    image.sprite = HalfWhite();
    // Declares the right 32 pixels as not solid, so the left half alone may hide what lies behind
    // it.
    image.sprite->solidMargins = Sprite::Border{.right = 32};
    EXPECT_THAT(Look(4, 1), ElementsAre("WWRR"));

    image.material = Material::Standard().Copy();
    // Sampling now starts a quarter into the texture, so white fills just the first column. If the
    // solid half were still taken from the sprite, the red in column 1 would be missing.
    image.material->SetTextureOffset(Property::kMainTex, {0.25f, 0});
    EXPECT_THAT(Look(4, 1), ElementsAre("WRRR"));
}

TEST_F(CanvasDrawingTest, ARawImageRepeatsFromWhereItIsScrolledTo) {
    auto& raw = screen.Add<RawImage>();
    raw.sprite = HalfWhite();
    // Each of the 8 cells spans a quarter of the texture, starting at -0.25. The first cell wraps
    // round to the clear end, the next two are white, and the pattern repeats after four cells.
    raw.uvRect = {{-0.25f, 0}, {2, 1}};
    EXPECT_THAT(Look(8, 1), ElementsAre(".WW..WW."));
}

TEST_F(CanvasDrawingTest, APageTallerThanTheDriverTakesIsDrawnFromItsHalfSizeCopy) {
    constexpr int kTooTall = 20000;
    const auto page = DataFolder::Current().Path() / "page.rgba";
    WriteWholeFile(page, std::string(2 * kTooTall * Bitmap::kBytesPerPixel, '\xFF'));
    // Half of each side: 1 by 10000 pixels, stored next to the page under the same name with
    // ".half" added.
    WriteWholeFile(page.string() + ".half", std::string(kTooTall / 2 * Bitmap::kBytesPerPixel, '\xFF'));
    screen.Add<RawImage>().texture = Assets::Create<Texture>("Page", 2, kTooTall, page);

    Screen::SetSize(1080, 1920);
    StepFrames();
    EXPECT_THAT(Look(1, 1), ElementsAre("W"));
}
