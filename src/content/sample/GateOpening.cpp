#include "content/sample/GateOpening.hpp"

#include "platform/animation/Director.hpp"
#include "platform/navigation/NavMesh.hpp"

#include <algorithm>

namespace SampleScenes {

namespace {

/// Slides the track's object between two places over its clip, and bakes the navigation mesh again once it is there.
class SlideBehaviour final : public ClipBehaviour {
public:
    SlideBehaviour(Vector3 from, Vector3 to) : from_(from), to_(to) {}

    void HandleClipFrame(const ClipFrame& frame) override {
        const float progress = frame.duration > 0 ? std::clamp(frame.time / frame.duration, 0.0f, 1.0f) : 1;
        Place(frame, progress * progress * (3 - 2 * progress));
        if (progress >= 1) {
            Settle();
        }
    }

    /// A play stopped part of the way, as when the scene closes, leaves it where it is.
    void HandleClipExited(const ClipFrame& frame) override {
        if (frame.time >= frame.duration) {
            Place(frame, 1);
            Settle();
        }
    }

private:
    void Place(const ClipFrame& frame, float share) const {
        if (frame.bound) {
            frame.bound->SetLocalPosition(Math::Lerp(from_, to_, share));
        }
    }

    void Settle() {
        if (!hasSettled_) {
            hasSettled_ = true;
            NavMesh::Bake();
        }
    }

    Vector3 from_;
    Vector3 to_;
    bool hasSettled_ = false;
};

class SlideAsset final : public ClipAsset {
public:
    SlideAsset(Vector3 from, Vector3 to) : from_(from), to_(to) {}

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override {
        return std::make_unique<SlideBehaviour>(from_, to_);
    }

private:
    Vector3 from_;
    Vector3 to_;
};

}  // namespace

void Gatekeeper::HandleStarted() {
    TimelineTrack slide;
    slide.AddClip(opensAt, openingSeconds, std::make_shared<SlideAsset>(closed, open));
    Object().Find<Director>()->Play(Timeline().On(*gate).Add(slide));
}

}  // namespace SampleScenes
