#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Assets.hpp"

class AudioClip;

namespace DrelkAssets::Audio {

/// Whether a sound may go on; an empty one never objects.
using PlayCondition = std::function<bool()>;
using PositionGetter = std::function<Vector3()>;

/// A sound channel, such as music or effects, that the player can switch off. Its sounds then run on, muted.
class AudioTrack : public Asset {
public:
    std::string trackName;
    bool isOnByDefault = false;

    // Raised on every write of the switch, changed or not.
    Event<> TurnedOn;
    Event<> TurnedOff;
    Event<bool> Toggled;

    const std::string& TrackName() const { return trackName; }
    std::string SaveKey() const { return trackName + "On"; }
    bool IsOn() const;
    void SetIsOn(bool isOn);

    virtual void Play_Flat(AudioClip* clip, float volume, bool loop, PlayCondition canPlay);
    virtual void Play_Static(AudioClip* clip, Vector3 position, float volume, bool loop, PlayCondition canPlay);
    virtual void Play_Following(AudioClip* clip, PositionGetter getPosition, float volume, bool loop,
                                PlayCondition canPlay);
};

/// A channel on which a newer sound cuts the older one off.
class AudioTrack_SingleClip : public AudioTrack {
public:
    void Play_Flat(AudioClip* clip, float volume, bool loop, PlayCondition canPlay) override;
    void Play_Static(AudioClip* clip, Vector3 position, float volume, bool loop, PlayCondition canPlay) override;
    void Play_Following(AudioClip* clip, PositionGetter getPosition, float volume, bool loop,
                        PlayCondition canPlay) override;

    /// Notes that a play starts now, and gives a condition that also fails once a later one has started.
    PlayCondition GetCanPlay(PlayCondition baseCanPlay);

private:
    float lastTime = 0;
};

}  // namespace DrelkAssets::Audio
