/*
 * Plays a clip by binding its tracks to rig channels and writing their values for the current
 * time. Start sets the time, binds the tracks and works out which channels of the clip before must
 * return to rest; Advance moves the time, calls Pose and then raises the events passed. Writes,
 * drivers and handlers may start, stop or seek this same playhead midway. So take_ changes with
 * each of those calls, and a loop that began under an older number stops writing.
 */
#include "platform/animation/Playhead.hpp"

#include "platform/animation/Rig.hpp"
#include "platform/animation/TrackGraph.hpp"
#include "platform/core/Failures.hpp"
#include "platform/scene/SceneObject.hpp"

void Playhead::Start(std::shared_ptr<const Clip> clip, const Options& options) {
    const std::vector<Binding> before = std::exchange(bindings_, {});
    clip_ = std::move(clip);
    // A clip without length cannot loop, which keeps the divisions and wrapping by length below
    // away from zero.
    isLooping_ = options.loop && clip_->Length() > 0;
    fade_ = options.fade;
    fadeElapsed_ = 0;
    // Must come before the binding, which works out where angles blend from by the track's value
    // at time_.
    Seek(options.time);

    bindings_.reserve(clip_->tracks_.size());
    for (const Clip::Track& track : clip_->tracks_) {
        bindings_.push_back(Bind(track));
    }
    if (options.restsTheOthers) {
        CollectLeftovers(before);
    } else {
        leftovers_.clear();
    }
    StartTimelineTracks();
}

void Playhead::StartTimelineTracks() {
    StopTimelineTracks();
    if (clip_->timelineTracks_.empty()) {
        return;
    }
    // Holds the clip while its tracks are read, even if a new behaviour replaces clip_, and lets
    // the check below notice that.
    const std::shared_ptr<const Clip> clip = clip_;
    auto graphs = std::make_shared<std::vector<TrackGraph>>();
    graphs->reserve(clip->timelineTracks_.size());
    for (const Clip::PlacedTrack& placed : clip->timelineTracks_) {
        graphs->emplace_back(placed.track, placed.start, Resolve(placed.target));
    }
    // Making a behaviour may have started another play.
    if (clip_ == clip) {
        graphs_ = std::move(graphs);
    }
}

void Playhead::StopTimelineTracks() {
    // The list is taken out of the member first, so a behaviour that stops the play from within
    // its own Stop finds nothing left to stop twice.
    if (const std::shared_ptr<std::vector<TrackGraph>> graphs = std::exchange(graphs_, nullptr)) {
        for (TrackGraph& graph : *graphs) {
            graph.Stop();
        }
    }
}

void Playhead::PoseTimelineTracks(float time) {
    const std::shared_ptr<std::vector<TrackGraph>> graphs = graphs_;
    if (!graphs) {
        return;
    }
    // After a start or a jump there is no earlier time, so the first pose counts as an arrival and
    // not as a step.
    const std::optional<float> from = std::exchange(graphsPosedAt_, time);
    // A loop that wraps round jumps back: only a step within one lap passes over the clips between.
    const bool isStepForward = from && time >= *from;
    for (std::size_t i = 0; graphs == graphs_ && i < graphs->size(); ++i) {
        (*graphs)[i].Pose(time, isStepForward ? from : std::nullopt);
    }
}

SceneObject* Playhead::Resolve(const Clip::Target& target) const {
    SceneObject* origin = target.origin.GetIdentity().IsSet() ? target.origin.Get() : root_;
    SceneObject* object = origin ? origin->FindChild(target.path) : nullptr;
    if (origin && !object) {
        Failures::Report(
            fmt::format("Clip \"{}\" of {}: there is no child \"{}\"", clip_->Name(), root_->Path(), target.path));
    }
    return object;
}

Playhead::Binding Playhead::Bind(const Clip::Track& track) const {
    Binding binding{.property = track.property};
    SceneObject* origin = track.target.origin.GetIdentity().IsSet() ? track.target.origin.Get() : root_;
    if (!origin) {
        return binding;
    }
    const auto bind = [&] {
        SceneObject* object = origin->FindChild(track.target.path);
        if (!object) {
            Fail("there is no child \"{}\"", track.target.path);
        }
        // A driver track gets an object but no channel: it writes through its own function, and
        // neither blends nor returns to rest.
        if (!track.driver) {
            binding.channel = rig_->Bind(*object, track.property);
            binding.blendFrom = BlendOrigin(binding.channel, track.property, ValueOf(track, binding.channel, time_));
        }
        binding.object = object;
    };
    Failures::Guard(bind, [&] { return fmt::format("Clip \"{}\" of {}", clip_->Name(), root_->Path()); });
    return binding;
}

float Playhead::BlendOrigin(int channel, ObjectProperty property, float destination) const {
    const float shown = rig_->Shown(channel);
    // An angle starts from the turn nearest to its destination: shown at 350 and bound for 10, it
    // blends from -10 and turns by 20 degrees, not 340.
    return property == ObjectProperty::Angle ? destination + Math::DeltaAngle(destination, shown) : shown;
}

void Playhead::CollectLeftovers(const std::vector<Binding>& before) {
    std::vector<Binding> candidates = std::exchange(leftovers_, {});
    candidates.insert(candidates.end(), before.begin(), before.end());
    // Channels still on their way back from earlier clips come first, then those of the clip
    // before. One that is already listed, or that the new clip moves itself, is skipped, so no
    // channel is written as a leftover twice.
    for (Binding& old : candidates) {
        const auto sharesChannel = [&](const Binding& other) { return other.channel == old.channel; };
        if (old.channel == kNoChannel || !old.object || std::ranges::any_of(leftovers_, sharesChannel)) {
            continue;
        }
        if (std::ranges::none_of(bindings_, sharesChannel)) {
            // The channel is known already; binding again takes up a value that something else has
            // set since, as the new rest.
            rig_->Bind(*old.object, old.property);
            old.blendFrom = BlendOrigin(old.channel, old.property, rig_->Rest(old.channel));
            leftovers_.push_back(old);
        }
    }
}

void Playhead::Stop() {
    // Ends a pose under way. The bindings stay, so that the next Start can still take this clip's
    // channels back to rest.
    ++take_;
    StopTimelineTracks();
    clip_.reset();
    time_ = 0;
    isFinished_ = false;
}

void Playhead::Seek(float time) {
    ++take_;
    graphsPosedAt_.reset();
    time_ = time;
    isFinished_ = false;
    hasAdvanced_ = false;
}

float Playhead::NormalizedTime() const {
    // Looping time is not wrapped: 2.5 seconds into a one-second loop gives 2.5. Without a clip or
    // a length, it counts as ended.
    return clip_ && clip_->Length() > 0 ? time_ / clip_->Length() : 1;
}

void Playhead::Advance(float seconds, float phase) {
    const bool wasMoving = IsMoving();
    const bool wasFinished = isFinished_;
    const float from = time_;
    // Time runs on even after the clip has finished, since CutoutCharacter measures the delay of a
    // queued animation by Elapsed.
    time_ += seconds;
    if (!wasMoving) {
        return;
    }
    fadeElapsed_ += seconds;
    // Set before posing and raising, so a handler of the ending already finds the clip finished.
    isFinished_ = !isLooping_ && time_ >= clip_->Length();

    const unsigned take = take_;
    Pose(phase);
    // If posing started another play, `from` and time_ no longer belong together. A clip that had
    // finished but was still blending is posed without raising its ending again.
    if (take == take_ && !wasFinished) {
        RaiseEvents(from, time_);
    }
}

float Playhead::ValueOf(const Clip::Track& track, int channel, float time) const {
    const float value = ValueAt(track.keys, time);
    switch (track.mix) {
        case Clip::Mix::AddToRest:
            return rig_->Rest(channel) + value;
        case Clip::Mix::MultiplyRest:
            return rig_->Rest(channel) * value;
        case Clip::Mix::Replace:
            break;
    }
    return value;
}

void Playhead::Pose(float phase) {
    const std::shared_ptr<const Clip> clip = clip_;
    if (!clip) {
        return;
    }
    const unsigned take = take_;
    // At 2.5 seconds of a one-second loop, a phase of 0.25 poses 0.75. A clip that does not loop
    // goes past its end, where the last keys hold.
    const float time = isLooping_ ? Math::Repeat(time_ + phase * clip->Length(), clip->Length()) : time_;
    const float weight = Eased(Ease::Smooth, Math::Progress(fadeElapsed_, fade_));
    const auto write = [&](const Binding& binding, float value) {
        // Being switched on or off has no halfway, so it takes its new value at once.
        const bool blends = weight < 1 && binding.property != ObjectProperty::Active;
        rig_->Write(binding.channel, blends ? Math::Lerp(binding.blendFrom, value, weight) : value, this);
    };

    // Both loops check the take before touching their list again, because a write can switch an
    // object on and so start a clip that replaces these lists.
    for (std::size_t i = 0; take == take_ && i < leftovers_.size(); ++i) {
        write(leftovers_[i], rig_->Beneath(leftovers_[i].channel, this));
    }
    // The pass above has just written the leftovers at full weight, so they need no further
    // writes.
    if (take == take_ && weight >= 1) {
        leftovers_.clear();
    }
    for (std::size_t i = 0; take == take_ && i < bindings_.size(); ++i) {
        const Clip::Track& track = clip->tracks_[i];
        const Binding& binding = bindings_[i];
        // A track writes only from its start up to, but not including, supersededAt.
        if (!binding.object || time < track.start || time >= track.supersededAt) {
            continue;
        }
        if (track.driver) {
            track.driver(*binding.object, ValueAt(track.keys, time));
        } else {
            write(binding, ValueOf(track, binding.channel, time));
        }
    }
    if (take == take_) {
        PoseTimelineTracks(time);
    }
}

void Playhead::RaiseEvents(float from, float to) {
    const std::shared_ptr<const Clip> clip = clip_;
    const unsigned take = take_;
    const bool includesStart = !std::exchange(hasAdvanced_, true);
    const float length = clip->Length();

    // A handler that ends the play cancels the later events, but not those of its own moment.
    float raisedAt = from;
    const auto raiseIfPassed = [&](float time, const Event<>& event) {
        // Steps count their end but not their beginning, so a cue at 0.1 comes with the step from
        // 0 to 0.1 and not again with the next. Only the first step after a start or jump includes
        // its beginning, or a cue at 0 would be lost.
        const bool isPassed = (time > from || (includesStart && time == from)) && time <= to;
        if (isPassed && (take == take_ || time == raisedAt)) {
            raisedAt = time;
            event.Raise();
        }
    };
    // With a length of 2, a step from 3.9 to 4.1 visits laps 0 to 2. The time check drops lap 0,
    // then the ending of lap 1 at 4 is raised before a cue at the start of lap 2.
    const int firstLap = isLooping_ ? std::max(0, Math::FloorToInt(from / length) - 1) : 0;
    const int lastLap = isLooping_ ? Math::FloorToInt(to / length) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const float lapStart = static_cast<float>(lap) * length;
        for (const Clip::Cue& cue : clip->cues_) {
            raiseIfPassed(lapStart + cue.time, cue.event);
        }
        // Comes after the lap's cues, so a cue at the very end is heard before the ending.
        raiseIfPassed(lapStart + length, clip->ending_);
    }
}
