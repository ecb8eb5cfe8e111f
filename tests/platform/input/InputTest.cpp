/*
 * Queues pointer, wheel and key events through the static InputFeed, then steps frames and reads
 * what Input reports for each one. Events fed between two frames are spread or held so that no
 * phase is lost, which makes the number of frames stepped before each check part of the
 * expectation.
 */
#include "platform/input/InputFeed.hpp"
#include "support/GameTest.hpp"

using InputTest = GameTest;

TEST_F(InputTest, ASwipeWithinOneFrameIsSeenToPressMoveAndLift) {
    InputFeed::Press({10, 10});
    InputFeed::Move({20, 10});
    InputFeed::Move({50, 10});
    InputFeed::Release({50, 10});

    // The four events play out over three frames: the press, both moves merged into one delta of
    // 50 - 10 = 40, then the lift. A fourth frame clears the touch.
    StepFrames();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
    StepFrames();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::GetTouch(0).delta, Vector2(40, 0));
    StepFrames();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    StepFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePrimaryPointer) {
    InputFeed::Press({10, 10}, 1);
    StepFrames();
    InputFeed::Press({90, 90}, 2);
    StepFrames();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_FALSE(Input::PointerPressed());

    InputFeed::Release({90, 90}, 2);
    StepFrames();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
}

TEST_F(InputTest, TheWheelSpreadsTwoFingersThatAreNotThePointer) {
    const auto spread = [] { return glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position); };
    InputFeed::Move({300, 400});
    InputFeed::TurnWheel(1);
    StepFrames();
    const float first = spread();
    EXPECT_FALSE(Input::PointerPressed());

    // Stops on the frame where the feed falls idle, while the ended touches can still be read.
    ASSERT_TRUE(StepUntil([] { return !InputFeed::IsBusy(); }));
    EXPECT_GT(spread(), first);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(InputTest, AKeyTappedBetweenFramesCountsForOneFrame) {
    InputFeed::PressKey(Key::Space);
    InputFeed::ReleaseKey(Key::Space);
    StepFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::Space));
    StepFrames();
    EXPECT_FALSE(Input::KeyPressed(Key::Space));
}
