/*
 * Defines the orchard's sounds as named events and builds the objects that play them. DefineSound
 * fills in what the events share, and the sound functions add the clips. The music and the
 * fountain are looping events started by SoundOnStart, which remembers its source so that it can
 * stop that one alone. The lantern's chimes go through an AnimatorAudioPlayer instead, called from
 * a timeline that LanternKeeper plays anew each time it finishes.
 */
#include "content/sample/SampleSounds.hpp"

#include "content/sample/OrchardParts.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/audio/AudioPlayer.hpp"
#include "kit/audio/AudioTest.hpp"
#include "kit/audio/HyperAudioEvent.hpp"
#include "kit/timeline/ToggleSceneObjectTrack.hpp"
#include "platform/animation/Director.hpp"
#include "platform/audio/AudioListener.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/MeshShapes.hpp"

namespace SampleSounds {

namespace {

using namespace Kit;
using namespace Widgets;
using SampleScenes::At;
using SampleScenes::Show;

/// How far from the listener, along x and along z, a sound at a place is still heard: about the orchard's half.
constexpr Vector2 kEarshot{9, 9};

// The lantern's round: lit for a while, dark for a while.
constexpr float kLanternLightsAt = 0.6f;
constexpr float kLanternGoesOutAt = 3.6f;
// The flame burns from 0.6 to 3.6, three seconds. It is then dark for the last 1.4 seconds of this
// round and the first 0.6 of the next, two in all.
constexpr float kLanternRound = 5;
// Keeps the cage's posts within the plate, which reaches 0.21 from the middle, and clear of the
// flame's radius of 0.15.
constexpr float kCageHalfWidth = 0.17f;
const Color kFlame = SampleScenes::Mix(Theme::kGold, Theme::kSunlight, 0.4f);

// The clips are set by a function that takes the concrete event type, because the classes hold
// them differently: one `clip` or a list of `clips`.
template <class Event>
Event& DefineSound(std::string_view name, ClipType clipType, Vector2 volumeRange,
                   const std::function<void(Event&)>& clips) {
    return Assets::Define<Event>(name, [&](Event& sound) {
        sound.clipType = clipType;
        sound.volumeRange = volumeRange;
        clips(sound);
    });
}

// Keeps the order of the names, which gives the pick sound its rising tune.
std::vector<Ref<AudioClip>> Clips(std::initializer_list<std::string_view> names) {
    std::vector<Ref<AudioClip>> clips;
    for (const std::string_view name : names) {
        clips.emplace_back(AudioClip::Named(name));
    }
    return clips;
}

/// Plays a sound when its object starts, at its place or everywhere. A looping one stops when the object goes: the
/// one it started, though others may play the same sound.
class SoundOnStart final : public Component {
public:
    Ref<HyperAudioEvent> sound;
    bool atPlace = false;

private:
    void HandleStarted() override {
        if (!sound) {
            return;
        }
        if (atPlace) {
            sound->PlayClip(Object().Position());
        } else {
            sound->PlayClip();
        }
        // The event is shared by all who play it, so its source is noted at once, before another
        // play can replace it.
        started_ = sound->cachedSource;
    }

    void HandleDisabled() override {
        // A pooled source may have passed to another sound since, so it is stopped only if it
        // still plays this event's clip. A sound that does not loop is left to end by itself.
        if (sound && sound->loop() && started_ && started_->IsPlaying() && started_->clip == sound->GetClip()) {
            AudioManager::StopSource(sound->clipType, started_.Get());
        }
    }

    Ref<AudioSource> started_;
};

/// Starts the lantern's round as the scene starts, and again each time it ends: its flame lights and goes out, and
/// chimes each time. A looping timeline would not do, as each switch acts once in a play.
class LanternKeeper final : public Component {
public:
    Ref<SceneObject> flame;
    Ref<AnimatorAudioPlayer> chimes;

private:
    void HandleStarted() override {
        auto* director = Object().Find<Director>();
        // PlayRound uses both without checking, so with either missing no round is ever started.
        if (!director || !flame) {
            return;
        }
        // This makes the round repeat: the end of one timeline calls PlayRound, which builds and
        // plays a fresh one.
        director->Finished.Add(*this, &LanternKeeper::PlayRound);
        PlayRound();
    }

    void PlayRound() {
        ToggleSceneObjectTrack switching;
        // The chimes below use the same two times, so light and sound change together.
        switching.AddToggle(kLanternLightsAt, true).AddToggle(kLanternGoesOutAt, false);
        Object().Find<Director>()->Play(Timeline()
                                            .On(*flame)
                                            .Add(switching)
                                            .At(kLanternLightsAt, *this, [this] { Chime("kit/lantern_on"); })
                                            .At(kLanternGoesOutAt, *this, [this] { Chime("kit/lantern_off"); })
                                            .Lasting(kLanternRound));
    }

    void Chime(std::string_view clip) const {
        // Without a player the lantern still lights and goes out, in silence.
        if (chimes) {
            chimes->PlayAudio(AudioClip::Named(clip));
        }
    }
};

}  // namespace

HyperAudioEvent& CoinSound() {
    return DefineSound<HyperAudioEvent_Random>("SampleCoinSound", ClipType::sfx, {0.7f, 0.9f}, [](auto& sound) {
        sound.clips = Clips({"kit/coin_a", "kit/coin_b", "kit/coin_c"});
    });
}

HyperAudioEvent& PickSound() {
    return DefineSound<HyperAudioEvent_Sequenced>("SamplePickSound", ClipType::sfx, {0.85f, 1}, [](auto& sound) {
        sound.clips = Clips({"kit/pick_1", "kit/pick_2", "kit/pick_3"});
    });
}

HyperAudioEvent& TapSound() {
    return DefineSound<HyperAudioEvent_Simple>("SampleTapSound", ClipType::sfx, {0.9f, 1},
                                               [](auto& sound) { sound.clip = AudioClip::Named("kit/tap"); });
}

HyperAudioEvent_loop& FountainSound() {
    // Equal ends of the range give the murmur the same volume each time it is started.
    return DefineSound<HyperAudioEvent_loop>("SampleFountainSound", ClipType::sfx, {0.6f, 0.6f},
                                             [](auto& sound) { sound.clip = AudioClip::Named("kit/fountain"); });
}

HyperAudioEvent_loop& OrchardMusic() {
    return DefineSound<HyperAudioEvent_loop>("SampleOrchardMusic", ClipType::music, {0.5f, 0.5f},
                                             [](auto& sound) { sound.clip = AudioClip::Named("kit/orchard"); });
}

void AddAudio(Scene& scene, SceneObject& ears) {
    // The camera may already have a listener, and a second one on it would be one too many.
    if (!ears.Find<AudioListener>()) {
        ears.Add<AudioListener>();
    }
    SceneObject& audio = scene.Add("AudioManager");
    audio.Add<AudioManager>().ListenerArea = kEarshot;

    auto& player = audio.AddChild("AudioPlayer").Add<AudioPlayer>();
    player.audioSource = player.Object().Add<AudioSource>();

    auto& music = audio.AddChild("Music").Add<SoundOnStart>();
    // `atPlace` stays false here, so the music is heard everywhere, whatever the earshot.
    music.sound = OrchardMusic();

    auto& keys = audio.Add<AudioTest>();
    keys.audioevent = CoinSound();
    keys.Loop = FountainSound();
}

Button& AddMuteButton(SceneObject& parent, Box box) {
    Button& button = AddIconButton(parent, "Mute", "ui/icons/sound", box, Hue::Blue);
    AddLabel(button.Object(), "SampleSounds/Sound", Bottom(0, -34, 230, 60), TextStyles::kLight.Sized(40));
    auto& mute = button.Object().Add<MuteBtn>();
    mute.muteImage = IconOf(button);
    mute.muteSprite = Sprite::Named("ui/icons/sound_off");
    // The same icon the button was made with, so the picture is right before the first press.
    mute.unMuteSprite = Sprite::Named("ui/icons/sound");
    // The tap is played through its event, not through the one-source player that this button
    // mutes.
    button.onClick.Add(mute, [] { TapSound().PlayClip(); });
    button.onClick.Add(mute, &MuteBtn::OnClick);
    return button;
}

SceneObject& AddFountain(SceneObject& parent, Vector3 position) {
    SceneObject& fountain = parent.AddChild("Fountain");
    fountain.SetLocalPosition(position);
    Mesh mesh;
    mesh.Append(MeshShapes::Cylinder(0.55f, 0.35f, 14), Theme::kCream, At({0, 0.17f, 0}));
    // The water's disc reaches 0.375, just above the basin's rim at 0.345; any lower and the
    // basin's solid top would hide it.
    mesh.Append(MeshShapes::Cylinder(0.45f, 0.05f, 14), Theme::kTurquoise, At({0, 0.35f, 0}));
    mesh.Append(MeshShapes::Cylinder(0.08f, 0.7f, 8), Theme::kCream, At({0, 0.7f, 0}));
    mesh.Append(MeshShapes::Sphere(0.14f, 8), Theme::kTurquoise, At({0, 1.08f, 0}));
    Show(fountain, std::move(mesh));
    auto& murmur = fountain.Add<SoundOnStart>();
    murmur.sound = FountainSound();
    murmur.atPlace = true;
    return fountain;
}

SceneObject& AddLantern(SceneObject& parent, Vector3 foot) {
    SceneObject& lantern = parent.AddChild("Lantern");
    lantern.SetLocalPosition(foot);
    Mesh post;
    post.Append(MeshShapes::Cylinder(0.07f, 1.8f, 8), Theme::kInk, At({0, 0.9f, 0}));
    post.Append(MeshShapes::Box({0.42f, 0.06f, 0.42f}), Theme::kGold, At({0, 1.82f, 0}));
    post.Append(MeshShapes::Cone(0.3f, 0.22f, 8), Theme::kCobalt, At({0, 2.25f, 0}));
    // The cage round the flame, which holds the roof up while it is dark.
    for (const Vector2& corner : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)}) {
        // Each post runs from 1.84 to 2.16, starting just inside the plate, whose top is at 1.85,
        // so no gap shows.
        post.Append(MeshShapes::Cylinder(0.018f, 0.32f, 6), Theme::kGold,
                    At({corner.x * kCageHalfWidth, 2.0f, corner.y * kCageHalfWidth}));
    }
    Show(lantern, std::move(post));

    SceneObject& flame = lantern.AddChild("Flame");
    flame.SetLocalPosition({0, 2.02f, 0});
    Show(flame, Mesh().Append(MeshShapes::Sphere(0.15f, 10), kFlame));
    // The round opens with 0.6 seconds of dark, so the flame must be out before the first switch
    // lights it.
    flame.SetActive(false);

    // The director and keeper sit on the lantern, not on the flame, so that switching the flame
    // off does not switch them off too.
    lantern.Add<Director>();
    auto& keeper = lantern.Add<LanternKeeper>();
    keeper.flame = flame;
    keeper.chimes = lantern.Add<AnimatorAudioPlayer>();
    return lantern;
}

}  // namespace SampleSounds
