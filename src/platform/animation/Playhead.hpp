#pragma once

#include "platform/animation/Clip.hpp"

#include <memory>
#include <optional>

class Rig;
class TrackGraph;

/// One clip being played on a rig: its time, its blend from the pose before it, and its events. Every player of
/// clips is built on this.
class Playhead {
public:
    struct Options {
        bool loop = false;
        float time = 0;
        /// Seconds over which the pose before gives way.
        float fade = 0;
        /// Whether what only the clip before has moved goes back to rest.
        bool restsTheOthers = true;
    };

    /// `rig` and `root` must outlive it.
    Playhead(Rig& rig, SceneObject& root) : rig_(&rig), root_(&root) {}

    /// A track whose object is missing is reported and left out, so that the clip's events still come.
    void Start(std::shared_ptr<const Clip> clip, const Options& options);
    /// Leaves the pose as it is.
    void Stop();
    /// Jumps without raising the events in between. The behaviours of timeline tracks hear of the play head leaving and
    /// coming onto their clips when it is next posed.
    void Seek(float time);

    /// Moves on, poses the rig and then raises the events passed. `phase` shifts a loop's pose by a share of its
    /// length.
    void Advance(float seconds, float phase = 0);
    void Pose(float phase = 0);

    const Clip* CurrentClip() const { return clip_.get(); }
    float Elapsed() const { return time_; }
    /// 1 at the end of the clip; it keeps growing after that.
    float NormalizedTime() const;
    /// True once a clip that does not loop has played its end.
    bool IsFinished() const { return isFinished_; }
    bool IsBlending() const { return clip_ && fadeElapsed_ < fade_; }
    /// Whether the next `Advance` will write anything.
    bool IsMoving() const { return clip_ && (!isFinished_ || IsBlending()); }

private:
    static constexpr int kNoChannel = -1;

    struct Binding {
        Ref<SceneObject> object;
        ObjectProperty property{};
        int channel = kNoChannel;
        float blendFrom = 0;
    };

    Binding Bind(const Clip::Track& track) const;
    /// The object at a track's target, which is reported when missing.
    SceneObject* Resolve(const Clip::Target& target) const;
    void StartTimelineTracks();
    void StopTimelineTracks();
    void PoseTimelineTracks(float time);
    float BlendOrigin(int channel, ObjectProperty property, float destination) const;
    void CollectLeftovers(const std::vector<Binding>& before);
    float ValueOf(const Clip::Track& track, int channel, float time) const;
    void RaiseEvents(float from, float to);

    Rig* rig_;
    SceneObject* root_;
    std::shared_ptr<const Clip> clip_;
    /// One for each track of the clip.
    std::vector<Binding> bindings_;
    /// The channels of earlier clips that are on their way back to rest.
    std::vector<Binding> leftovers_;
    /// Shared with a pose under way, which a handler may end by starting or stopping the play.
    std::shared_ptr<std::vector<TrackGraph>> graphs_;
    /// Where the timeline tracks were last posed; none after a jump.
    std::optional<float> graphsPosedAt_;
    float time_ = 0;
    float fade_ = 0;
    float fadeElapsed_ = 0;
    /// Changes with every start, stop and jump, which a step or a handler may cause at any time.
    unsigned take_ = 0;
    bool isLooping_ = false;
    bool isFinished_ = false;
    bool hasAdvanced_ = false;
};
