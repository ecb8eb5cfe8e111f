/*
 * Feeds presses, moves and releases to the board and checks which become swaps, taps or nothing.
 * Touches are aimed by projecting a cell's position through the camera, so the tests don't depend
 * on the screen's size. InputFeed queues events and StepFrames lets the detector read them, so
 * where a test steps decides which events share a frame.
 */
#include "EngineTest.hpp"
#include "content/theme/Widgets.hpp"
#include "match3/engine/input/Match3CameraManager.hpp"
#include "match3/engine/input/Match3InputDetector.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/RawImage.hpp"

namespace {

class BoardInputTest : public EngineTest {
protected:
    BoardInputTest() {
        // Moving the red at (2, 1) up to (2, 0) completes three reds in the top row, so that drag
        // is a valid swap. Rows count downwards from the top, while screen offsets point up.
        Play(R"(r r g F
                b y r p)");
        Settle();
    }

    /// In cells from the middle of a cell, with y up.
    Vector2 ScreenPointNear(int x, int y, Vector2 offset = {}) const {
        return Camera::Main()->WorldToScreenPoint(Cell(x, y).Position() + Vector3(offset, 0));
    }

    /// Leaves the finger down.
    void PressAndMove(int x, int y, Vector2 offset) {
        InputFeed::Press(ScreenPointNear(x, y));
        // Steps between the press and the move, so the detector sees them in separate frames.
        StepFrames();
        InputFeed::Move(ScreenPointNear(x, y, offset));
        StepFrames();
    }

    void ReleaseAt(int x, int y) {
        InputFeed::Release(ScreenPointNear(x, y));
        StepFrames();
    }
};

TEST_F(BoardInputTest, ADragSwapsAsSoonAsItHasGoneHalfACell) {
    // This offset is about 0.45 of a cell long, just short of the half.
    PressAndMove(2, 1, {0.2f, 0.4f});
    EXPECT_FALSE(Runner().IsSwapping());
    EXPECT_EQ(Cell(2, 1).Item()->Highlight(), 1);

    // About 0.54 long although neither part reaches 0.5: the length of the drag counts, and its
    // larger part gives the direction. No release is needed.
    InputFeed::Move(ScreenPointNear(2, 1, {0.3f, 0.45f}));
    StepFrames();
    EXPECT_TRUE(Runner().IsValidSwapping());
    EXPECT_EQ(Cell(2, 1).Item()->Highlight(), 0);
}

// A quick flick on a slow frame: the window hands over the press, the moves and the release all at once.
TEST_F(BoardInputTest, ADragThatArrivesWithinOneFrameStillSwaps) {
    InputFeed::Move(ScreenPointNear(2, 1, {0.3f, 0}));
    // Starts 0.3 off the middle. The moves then go 0.4 and 0.8 up from there, and the release
    // waits in the same queue, so the events must be handled in order for the swap to start before
    // the finger lifts.
    InputFeed::Press(ScreenPointNear(2, 1, {0.3f, 0}));
    InputFeed::Move(ScreenPointNear(2, 1, {0.3f, 0.4f}));
    InputFeed::Move(ScreenPointNear(2, 1, {0.3f, 0.8f}));
    InputFeed::Release(ScreenPointNear(2, 1, {0.3f, 0.8f}));
    StepFrames(3);
    EXPECT_TRUE(Runner().IsValidSwapping());
}

TEST_F(BoardInputTest, ATouchIsATapOnlyWhenItEndsOnItsOwnCell) {
    PressAndMove(3, 0, {});
    // Lifts on the neighbour with no move in between, so this is neither a drag nor a tap and
    // costs no move.
    ReleaseAt(3, 1);
    EXPECT_EQ(Runner().UsedLimit(), 0);

    // A slip of 0.3 is too short for a drag, so lifting on the same cell still sets off the
    // powerup and uses one move.
    PressAndMove(3, 0, {0.3f, 0});
    ReleaseAt(3, 0);
    EXPECT_EQ(Runner().UsedLimit(), 1);
}

TEST_F(BoardInputTest, ADragOffTheBoardOnlyWobblesThePiece) {
    // Far enough for a swap, but column 0 has no neighbour on its left: the piece leans out by
    // over a tenth of a cell and the runner stays idle.
    PressAndMove(0, 1, {-0.6f, 0});
    StepFrames(4);
    EXPECT_LT(Cell(0, 1).Item()->Object().Position().x, Cell(0, 1).Position().x - 0.1f);
    EXPECT_FALSE(Runner().IsBusy());
}

TEST_F(BoardInputTest, TheFingerIsLetGoWhenTheLevelEnds) {
    PressAndMove(2, 1, {});
    Runner().FinishGame();
    // A whole cell up, which would be a valid swap if the press were still held.
    InputFeed::Move(ScreenPointNear(2, 0));
    StepFrames();
    EXPECT_FALSE(Cell(2, 1).IsPressed());
    EXPECT_FALSE(Runner().IsSwapping());
}

TEST_F(BoardInputTest, ABoardThatIsShownInAnImageIsPlayedThroughIt) {
    RenderTexture texture(256, 256);
    Ref<RawImage> image;
    // Must be set before Play, which builds a second board to replace the constructor's.
    tune = [&](Scene& scene, Match3Runner& runner) {
        image = Widgets::AddScreenCanvas(scene, "Screen", 0).Object().AddChild("Board").Add<RawImage>();
        image->Object().Rect().Place(Anchor::kCenter, {0, 500}, {400, 400});
        Camera& camera = AttachCamera(scene.Add("BoardCamera"), 0);
        camera.targetTexture = texture;
        auto& framing = camera.Object().Add<Match3CameraManager>();
        framing.cameras = {camera};
        framing.match3Runner = runner;

        // Goes before its replacement is added, so that two detectors don't answer the same touch.
        runner.Object().Get<Match3InputDetector>().DestroyImmediately();
        auto& detector = runner.Object().Add<Match3InputDetector_RenderTexture>();
        detector.rawImage = image;
        detector.match3Camera = camera;
    };
    Play(R"(r r g p
            b y r p)");
    Settle();

    // Four columns fill the image, so a cell is 100 canvas units wide.
    const auto pointInImage = [&](Vector2 local) {
        // Projects through the main camera, which shows the image, and not through the board's own
        // camera, which only draws into the texture.
        return Vector2(Camera::Main()->WorldToScreenPoint(image->Object().TransformPoint({local, 0})));
    };
    // Right of the middle and below it: column 2 spans 0 to 100 and the lower row -100 to 0, so
    // this is the centre of cell (2, 1). Moving to y = 10 is then a drag of 0.6 of a cell.
    InputFeed::Press(pointInImage({50, -50}));
    StepFrames();
    EXPECT_TRUE(Cell(2, 1).IsPressed());
    InputFeed::Move(pointInImage({50, 10}));
    StepFrames();
    EXPECT_TRUE(Runner().IsValidSwapping());
}

TEST_F(BoardInputTest, TheWholeBoardStaysInViewOnAnyScreen) {
    std::string board;
    for (int row = 0; row < 11; ++row) {
        board += ". . . . . . . . .\n";
    }
    Play(board);
    for (const Vector2Int& size :
         {Vector2Int(768, 1024), Vector2Int(360, 840), Vector2Int(Screen::kDefaultWidth, Screen::kDefaultHeight)}) {
        Screen::SetSize(size.x, size.y);
        StepFrames();
        // The outer corner of the top left cell as a share of the screen. On 360 by 840 it must
        // lie more than 7.2 from the left edge and below 688.8, which leaves the top 18% free.
        const Vector2 corner = ScreenPointNear(0, 0, {-0.5f, 0.5f}) / Screen::Size();
        EXPECT_GT(corner.x, 0.02f);
        EXPECT_LT(corner.y, 0.82f);
    }
}

}  // namespace
