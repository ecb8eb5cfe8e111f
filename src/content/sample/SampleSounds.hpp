#pragma once

#include "content/theme/Box.hpp"
#include "platform/core/Math.hpp"

class AudioClip;
class Button;
class Scene;
class SceneObject;

namespace Kit {
class HyperAudioEvent;
class HyperAudioEvent_loop;
}  // namespace Kit

/// The orchard's sounds, heard through the kit's pools and its one-source player, with the button that mutes the
/// player and a lantern that a timeline lights and puts out.
namespace SampleSounds {

// --- The sounds, shared by every scene of the sample ---

/// A chink of coins, any one of three.
Kit::HyperAudioEvent& CoinSound();
/// An orange picked: each one a note higher, round a short tune.
Kit::HyperAudioEvent& PickSound();
/// The sample's buttons.
Kit::HyperAudioEvent& TapSound();
/// The pool's water, which runs until it is stopped.
Kit::HyperAudioEvent_loop& FountainSound();
/// On the music pool.
Kit::HyperAudioEvent_loop& OrchardMusic();

// --- What a scene is given ---

/// The kit's audio manager, the one-source player, the orchard's music and the keys that try the sounds. `ears`, the
/// camera, is given the scene's audio listener unless it has one: sounds at a place are heard only near it.
void AddAudio(Scene& scene, SceneObject& ears);
/// A round button on a canvas that mutes the player, and shows whether it is muted.
Button& AddMuteButton(SceneObject& parent, Widgets::Box box);
/// The murmur of the pool, heard while the listener is near it. Both stand at a place in `parent`'s own space.
SceneObject& AddFountain(SceneObject& parent, Vector3 position);
/// A lantern on a post, whose flame a timeline lights and puts out again and again, with a chime each time.
SceneObject& AddLantern(SceneObject& parent, Vector3 foot);

}  // namespace SampleSounds
