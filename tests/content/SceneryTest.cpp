/*
 * Checks when a blurred copy of a backdrop fills the sides of the view. The fixture sets a wide
 * screen, places a halved backdrop and registers its soft copy; the tests then change the screen
 * or the sprite and step frames before looking at the sides again.
 */
#include "content/match3/Scenery.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "support/GameTest.hpp"

namespace {

constexpr const char* kBackdrop = "story/backdrop_avenue";

class SceneryTest : public GameTest {
protected:
    SceneryTest() {
        Screen::SetSize(1260, 540);
        AttachMainCamera(SceneObject::Create("Camera"), kViewHalfHeight);
        // The backdrop stands under a parent that halves it, as a picture placed in a scene may.
        place.SetLocalScale(0.5f);
        backdrop = AddSprite(place, kBackdrop);
        AddBackdropSides(*backdrop, {{Sprite::Named(kBackdrop), Sprite::Named(fmt::format("{}-soft", kBackdrop))}});
        StepFrames();
    }
    // The screen size is shared state that outlives the fixture, so it is put back for later
    // tests.
    ~SceneryTest() override { Screen::SetSize(static_cast<int>(screenBefore.x), static_cast<int>(screenBefore.y)); }

    SpriteRenderer& Sides() const { return place.FindChild("Sides")->Get<SpriteRenderer>(); }

    /// Half the width and height that the sides cover in the world.
    Vector2 SidesReach() const {
        // World scale includes the parent's halving: a sprite 20 wide with a scale of 1 of its own
        // reaches 5 to each side here, not 10.
        const SpriteRenderer& sides = Sides();
        return sides.sprite->Size() * Vector2(sides.Object().WorldScale()) / 2.0f;
    }

    static constexpr float kViewHalfHeight = 5;
    // Initialised before the constructor body runs, so it holds the size from before the change to
    // 1260 by 540.
    const Vector2 screenBefore = Screen::Size();
    SceneObject& place = SceneObject::Create("Place");
    Ref<SpriteRenderer> backdrop;
};

TEST_F(SceneryTest, AWideViewHasItsSidesFilledWithTheSoftCopyAsFarAsItReaches) {
    ASSERT_TRUE(Sides().IsEnabled());
    EXPECT_TRUE(Sides().sprite == Sprite::Named(fmt::format("{}-soft", kBackdrop)));
    // The float multiplies first, giving 6300 / 540, about 11.67; 1260 / 540 alone would be cut to
    // 2.
    const float viewHalfWidth = kViewHalfHeight * 1260 / 540;
    EXPECT_GE(SidesReach().x, viewHalfWidth - 0.01f);
    EXPECT_GE(SidesReach().y, kViewHalfHeight - 0.01f);
}

TEST_F(SceneryTest, SidesStayOffWhereTheBackdropCoversTheViewOrHasNoSoftCopy) {
    Screen::SetSize(540, 960);
    StepFrames();
    EXPECT_FALSE(Sides().IsEnabled()) << "covered";

    // Wide again, so a covered view cannot be the reason the sides are off.
    Screen::SetSize(1260, 540);
    backdrop->sprite = Sprite::Named("story/backdrop_night");
    StepFrames();
    EXPECT_FALSE(Sides().IsEnabled()) << "a picture with no soft copy given";
}

}  // namespace
