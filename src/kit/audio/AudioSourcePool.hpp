#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <deque>
#include <vector>

class AudioClip;
class AudioSource;

namespace Kit {

/// The reusable audio sources of one kind of clip, all on this object. It grows by a source whenever every one of
/// them is busy, and hands out the free ones first.
class AudioSourcePool final : public Component {
public:
    std::vector<Ref<AudioSource>> AllSource;
    /// The free ones, first come first served: a stopped loop joins at once, and a source that has finished joins at
    /// the next play, in the order of `AllSource`.
    std::deque<Ref<AudioSource>> EmptySources;

    /// Starts the clip on a free source, and gives that source.
    AudioSource& Play(AudioClip& clip, float volume, bool loop);
    /// Stops one of the pool's sources and queues it as free. A source of another pool is only stopped.
    void StopSource(AudioSource& source);

private:
    void QueueIdleSources();
    bool IsQueued(const AudioSource& source) const;
    bool Owns(const AudioSource& source) const;
};

}  // namespace Kit
