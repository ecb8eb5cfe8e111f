/*
 * Finds or adds an audio source for each sound of one channel and starts the sound on it. Flat
 * sounds use sources on the host's own object, while placed and following ones each get a child
 * object whose SpatialAudioSource moves and ends them. Sources are never removed: one that has
 * stopped playing is handed out again. Volume is therefore set at every handout, and mute follows
 * the channel's switch.
 */
#include "framework/audio/SuperAudioSource.hpp"

#include "framework/audio/SpatialAudioSource.hpp"
#include "platform/audio/AudioSource.hpp"

#include <algorithm>

namespace DrelkAssets::Audio {

namespace {

/// Stops the source's present play when its condition fails. A later play on the same source is not ours to stop.
Routine Watch(Ref<AudioSource> source, PlayCondition canPlay) {
    const int play = source->PlayCount();
    const auto isOurs = [&] { return source->PlayCount() == play; };
    co_await While([&] { return isOurs() && source->IsPlaying() && canPlay(); });
    // The wait also ends when the source was played again. If the count went from 3 to 4, the
    // sound now playing belongs to someone else.
    if (isOurs()) {
        source->Stop();
    }
}

}  // namespace

SuperAudioSource::SuperAudioSource(AudioTrack& track, Component& host) : audioTrack(track), host_(host) {
    track.Toggled.Add(*this, &SuperAudioSource::OnToggled);
}

void SuperAudioSource::Play_Flat(AudioClip* clip, float volume, bool loop, PlayCondition canPlay) {
    // A looped or conditional sound needs a source to itself, since stopping the source would also
    // cut off one-shots sharing it.
    const bool exclusive = canPlay || loop;
    AudioSource& source = GetFlatSource(volume, exclusive);
    // Playing nothing first takes the source out of the hands of its last watcher.
    source.clip = exclusive ? clip : nullptr;
    source.loop = loop;
    // Must come before Watch, which takes the play count it finds as its own.
    source.Play();
    if (canPlay) {
        host_->StartRoutine(Watch(source, std::move(canPlay)));
    } else if (!exclusive && clip) {
        source.PlayOneShot(*clip);
    }
}

void SuperAudioSource::Play_Static(AudioClip* clip, Vector3 position, float volume, bool loop, PlayCondition canPlay) {
    SpatialAudioSource& spatial = GetSpatialSource(volume);
    spatial.Object().SetPosition(position);
    // A source can be reused before its late frame has released it, and a getter left from the
    // former sound would drag this one away.
    spatial.GetPosition = nullptr;
    spatial.Play(clip, loop, std::move(canPlay));
}

void SuperAudioSource::Play_Following(AudioClip* clip, PositionGetter getPosition, float volume, bool loop,
                                      PlayCondition canPlay) {
    SpatialAudioSource& spatial = GetSpatialSource(volume);
    spatial.GetPosition = std::move(getPosition);
    spatial.Play(clip, loop, std::move(canPlay));
}

AudioSource& SuperAudioSource::GetFlatSource(float volume, bool exclusive) {
    const auto usable = std::ranges::find_if(flatSources, [&](const Ref<AudioSource>& source) {
        // Volume belongs to the whole source, so one-shots share only at equal volume: 0.5 may
        // join 0.5, but 0.8 joining would change what is already sounding.
        return !source->IsPlaying() || (!exclusive && !isFlatSourceExclusive.at(source) && source->volume == volume);
    });
    AudioSource& source = usable == flatSources.end() ? AddFlatSource() : **usable;
    isFlatSourceExclusive[source] = exclusive;
    source.volume = volume;
    return source;
}

SpatialAudioSource& SuperAudioSource::GetSpatialSource(float volume) {
    const auto idle = std::ranges::find_if(
        spatialSources, [](const Ref<SpatialAudioSource>& spatial) { return !spatial->Source().IsPlaying(); });
    SpatialAudioSource& spatial = idle == spatialSources.end() ? AddSpatialSource() : **idle;
    spatial.Source().volume = volume;
    return spatial;
}

AudioSource& SuperAudioSource::AddFlatSource() {
    AudioSource& source = host_->Object().Add<AudioSource>();
    // OnToggled reaches only sources already listed, so a new one must take over the channel's
    // present state.
    source.mute = !audioTrack->IsOn();
    isFlatSourceExclusive[source] = false;
    return *flatSources.emplace_back(source);
}

SpatialAudioSource& SuperAudioSource::AddSpatialSource() {
    SceneObject& object = host_->Object().AddChild("_SpatialAudioSource");
    // The audio source goes in first because SpatialAudioSource::HandleCreated looks it up on the
    // same object.
    object.Add<AudioSource>().mute = !audioTrack->IsOn();
    return *spatialSources.emplace_back(object.Add<SpatialAudioSource>());
}

void SuperAudioSource::OnToggled(bool isOn) {
    for (const Ref<AudioSource>& source : flatSources) {
        source->mute = !isOn;
    }
    for (const Ref<SpatialAudioSource>& spatial : spatialSources) {
        spatial->Source().mute = !isOn;
    }
}

}  // namespace DrelkAssets::Audio
