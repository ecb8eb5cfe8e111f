/*
 * Plays small timelines on a director and checks which clips were heard and what became of the
 * bound object. An asset makes a behaviour, and the behaviour writes to a diary shared by the
 * whole test, so lines from different clips and the finished event fall into one order. Another
 * track records the weights given to its mixer. Frames come at 60 a second, and some clips are
 * placed to fall between two of them.
 */
#include "platform/animation/Director.hpp"
#include "support/GameTest.hpp"

namespace {

using testing::ElementsAre;

using Diary = std::vector<std::string>;

/// Notes what it hears, a run of frames as one line.
class Recorder final : public ClipBehaviour {
public:
    Recorder(std::string name, Diary& diary) : name_(std::move(name)), diary_(diary) {}

    void HandleClipEntered(const ClipFrame& /*frame*/) override { Note("entered"); }
    void HandleClipFrame(const ClipFrame& frame) override {
        // Only the last line is compared, so an exit or another clip's line ends the run, and the
        // next frame is written anew.
        if (diary_.empty() || diary_.back() != name_ + " frame") {
            Note("frame");
        }
        // The time counts from the clip's own start: B starts at 1.5 s and lasts 0.5, so the
        // timeline's time would break the upper bound.
        EXPECT_GE(frame.time, 0);
        EXPECT_LE(frame.time, frame.duration);
    }
    void HandleClipExited(const ClipFrame& /*frame*/) override { Note("exited"); }

private:
    void Note(const std::string& what) { diary_.push_back(name_ + " " + what); }

    std::string name_;
    Diary& diary_;
};

class RecordingAsset final : public ClipAsset {
public:
    RecordingAsset(std::string name, Diary& diary) : name_(std::move(name)), diary_(&diary) {}

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override {
        return std::make_unique<Recorder>(name_, *diary_);
    }

private:
    std::string name_;
    Diary* diary_;
};

/// Switches the track's object once for each behaviour made, whatever the play head does after.
class SwitchOnce final : public ClipBehaviour {
public:
    explicit SwitchOnce(bool activate) : activate_(activate) {}

    void HandleClipFrame(const ClipFrame& frame) override {
        // The switch is spent only once it has reached an object; frames with nothing bound leave
        // triggered_ false.
        if (!triggered_ && frame.bound) {
            frame.bound->SetActive(activate_);
            triggered_ = true;
        }
    }

private:
    bool activate_;
    bool triggered_ = false;
};

class SwitchAsset final : public ClipAsset {
public:
    bool activate = true;

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<SwitchOnce>(activate); }
};

/// Keeps the weights that its mixer was given, frame by frame.
class WeighedTrack final : public TimelineTrack {
public:
    explicit WeighedTrack(std::vector<std::vector<float>>& weights) : weights_(&weights) {}

    std::unique_ptr<TrackMixer> CreateMixer(int inputCount) const override {
        return std::make_unique<Mixer>(inputCount, *weights_);
    }

private:
    class Mixer final : public TrackMixer {
    public:
        Mixer(int inputCount, std::vector<std::vector<float>>& weights) : inputCount_(inputCount), weights_(weights) {}

        void HandleMixFrame(SceneObject* bound, std::span<const MixerInput> inputs) override {
            EXPECT_NE(bound, nullptr);
            EXPECT_EQ(static_cast<int>(inputs.size()), inputCount_);
            // One row for each mixed frame and one weight for each clip, so a row's index tells
            // its frame.
            std::vector<float>& frame = weights_.emplace_back();
            for (const MixerInput& input : inputs) {
                frame.push_back(input.weight);
            }
        }

    private:
        int inputCount_;
        std::vector<std::vector<float>>& weights_;
    };

    std::vector<std::vector<float>>* weights_;
};

class TimelineTrackTest : public GameTest {
protected:
    std::shared_ptr<const ClipAsset> Recording(std::string name) {
        return std::make_shared<RecordingAsset>(std::move(name), diary);
    }

    static std::shared_ptr<const ClipAsset> Switching(bool activate) {
        auto asset = std::make_shared<SwitchAsset>();
        asset->activate = activate;
        return asset;
    }

    SceneObject& stage = SceneObject::Create("Stage");
    // Built from stage, so it must be declared after it. It stays off gate, which the tests switch
    // off.
    Director& director = stage.Add<Director>();
    SceneObject& gate = SceneObject::Create("Gate");
    Diary diary;
};

TEST_F(TimelineTrackTest, ADirectorPlaysEachClipInTurnAndItsMixerWeighsThemAll) {
    std::vector<std::vector<float>> weights;
    WeighedTrack track(weights);
    track.AddClip(0.5f, 0.5f, Recording("A"));
    track.AddClip({.start = 1.5f, .duration = 0.5f, .asset = Recording("B"), .blendIn = 0.25f});
    director.Finished.Add(stage, [&] { diary.emplace_back("finished"); });

    director.Play(Timeline().On(gate).Add(track));
    StepSeconds(2.5f);

    EXPECT_THAT(diary, ElementsAre("A entered", "A frame", "A exited", "B entered", "B frame", "B exited", "finished"));
    ASSERT_GT(weights.size(), 100U);
    EXPECT_THAT(weights.front(), ElementsAre(0, 0));
    // Row 45 is at 0.75 s, in the middle of A, which has no blend and so has its full weight.
    EXPECT_THAT(weights[45], ElementsAre(1, 0));
    // At 1.617 s, B is a little under halfway through its blend.
    const std::vector<float>& blending = weights[97];
    EXPECT_EQ(blending[0], 0);
    EXPECT_NEAR(blending[1], 0.5f, 0.05f);
}

TEST_F(TimelineTrackTest, AClipPassedOverInOneStepStillPlaysAndStoppingLeavesTheClipUnderThePlayHead) {
    TimelineTrack track;
    // Frames fall at 0.2 and 0.2167 s, so the whole clip, 0.205 to 0.21, lies between two of them.
    track.AddClip(0.205f, 0.005f, Recording("Blink"));
    track.AddClip(0.5f, 2, Recording("Long"));

    director.Play(Timeline().On(gate).Add(track));
    StepSeconds(1);
    // The play head is near 1 s, inside Long, which would run to 2.5. Stopping must write its
    // exit, and the two seconds after must add nothing.
    director.Stop();
    StepSeconds(2);

    EXPECT_THAT(diary, ElementsAre("Blink entered", "Blink frame", "Blink exited", "Long entered", "Long frame",
                                   "Long exited"));
}

TEST_F(TimelineTrackTest, ALoopPlaysAClipPassedOverInOneStepOnEveryLap) {
    TimelineTrack track;
    track.AddClip(0.205f, 0.005f, Recording("Blink"));

    director.Play(Timeline().On(gate).Add(track).Lasting(0.5f).Loop());
    // Laps start at 0, 0.5 and 1 s, so Blink comes at 0.205 and 0.705; the third, at 1.205, is not
    // reached.
    StepSeconds(1.1f);

    EXPECT_THAT(diary, ElementsAre("Blink entered", "Blink frame", "Blink exited", "Blink entered", "Blink frame",
                                   "Blink exited"));
}

TEST_F(TimelineTrackTest, ATrackInsertedLaterStartsThereAndAJumpPlaysNoClipOnTheWay) {
    TimelineTrack track;
    track.AddClip(0.5f, 0.5f, Recording("A"));
    track.AddClip(1.5f, 0.5f, Recording("B"));
    track.AddClip(2.5f, 0.5f, Recording("C"));

    // The insert moves the clips by a second: A to 1.5, B to 2.5 and C to 3.5. The steps end at
    // 1.4, before A, and at 1.6, inside it.
    director.Play(Timeline().Insert(1, Timeline().On(gate).Add(track)));
    StepSeconds(1.4f);
    EXPECT_TRUE(diary.empty());
    StepSeconds(0.2f);
    // This goes from inside A to inside C: A is left, B is not entered, and C plays on to its end.
    director.Seek(3.6f);
    StepSeconds(1);

    EXPECT_THAT(diary, ElementsAre("A entered", "A frame", "A exited", "C entered", "C frame", "C exited"));
}

TEST_F(TimelineTrackTest, ASwitchClipActsOnceAPlayThroughScrubbingAndIsNotUndoneByTheEnd) {
    TimelineTrack track;
    track.AddClip(1, 0.5f, Switching(false));
    const Timeline closing = Timeline().On(gate).Add(track);

    director.Play(closing);
    StepSeconds(1.2f);
    EXPECT_FALSE(gate.IsActiveSelf());
    StepSeconds(1);
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_FALSE(gate.IsActiveSelf());

    gate.SetActive(true);
    // The first play's behaviour has spent its switch, so going back into the clip leaves the gate
    // on. Playing again takes a new behaviour, which switches it off once more.
    director.Seek(1.1f);
    StepFrames(3);
    EXPECT_TRUE(gate.IsActiveSelf());

    director.Play(closing);
    StepSeconds(1.2f);
    EXPECT_FALSE(gate.IsActiveSelf());
}

TEST_F(TimelineTrackTest, ATrackBoundToNothingChangesNothing) {
    TimelineTrack track;
    track.AddClip(0, 1, Switching(false));
    SceneObject& gone = SceneObject::Create("Gone");
    const Timeline closing = Timeline().On(gone).Add(track);
    // The object dies after the timeline is made but before it is played, so the binding has to
    // turn empty by itself.
    gone.DestroyImmediately();
    director.Finished.Add(stage, [&] { diary.emplace_back("finished"); });

    director.Play(closing);
    StepSeconds(1.5f);
    EXPECT_THAT(diary, ElementsAre("finished"));
    EXPECT_TRUE(stage.IsActiveSelf());
}

TEST_F(TimelineTrackTest, PositionAndRotationTracksMoveAnObjectInThreeDimensions) {
    // A quarter turn back, written the long way round: it turns the short way, and ends on the key itself.
    const Quaternion open = Math::AngleAxis(270, Math::kUp);
    director.Play(Timeline()
                      .On(gate)
                      .Position3D({{0, {0, 0, 0}}, {1, {2, 4, -6}, Ease::Linear}})
                      .Rotation3D({{0, Quaternion()}, {1, open, Ease::Linear}}));

    StepSeconds(0.5f);
    EXPECT_LT(glm::distance(gate.LocalPosition(), Vector3(1, 2, -3)), 0.1f);
    // 270 degrees is 90 the other way, so halfway is 45 from both ends; the long way would stand
    // at 135 from the start.
    EXPECT_NEAR(Math::Angle(Quaternion(), gate.LocalRotation()), 45, 2);
    EXPECT_NEAR(Math::Angle(gate.LocalRotation(), open), 45, 2);

    StepSeconds(1);
    EXPECT_EQ(gate.LocalPosition(), Vector3(2, 4, -6));
    EXPECT_EQ(gate.LocalRotation(), open);
}

}  // namespace
