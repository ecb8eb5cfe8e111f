#pragma once

#include "kit/audio/ClipType.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <map>

class AudioClip;
class AudioSource;

namespace Kit {

class AudioSourcePool;

/// The kit's own player of sounds, apart from the game's channels: a pool of reusable sources for each kind of clip,
/// made on the first play of that kind. A scene has one; a second one removes itself. Sounds played at a place are
/// heard only within an area around the audio listener.
class AudioManager final : public Component {
public:
    static inline Ref<AudioManager> instance;

    /// Half the area's size along world x, and along world z, about the listener.
    Vector2 ListenerArea{};
    std::map<ClipType, Ref<AudioSourcePool>> Sources;
    /// The object of the scene's audio listener, found when this is created.
    Ref<SceneObject> Listener;

    // Without a manager, or without a clip, these play nothing and give no source.

    static AudioSource* PlayClip(AudioClip* clip, ClipType clipType, float volume, bool loop);
    /// Plays nothing where the position is outside the listener's area.
    static AudioSource* PlayClip(AudioClip* clip, ClipType clipType, Vector3 position, float volume, bool loop);
    /// Stops a looping source and gives it back to its pool; a source that does not loop plays on.
    static void StopSource(ClipType clipType, AudioSource* source);

    /// Whether a sound at this position is heard: within the area, its edge included. Never without a listener.
    bool IsInArea(Vector3 position) const;

private:
    void HandleCreated() override;
    void HandleDestroyed() override;

    AudioSource* Play(AudioClip& clip, ClipType clipType, float volume, bool loop);
    AudioSourcePool& PoolOf(ClipType clipType);
};

}  // namespace Kit
