#pragma once

#include "platform/scene/Component.hpp"

class Animator;
class ClipPlayer;

/// Lets an action list set one parameter of an animator.
class AnimatorParamSetter : public Component {
public:
    std::string key;
    Ref<Animator> animator;

    void SetBool(bool value);
    void SetFloat(float value);
    void SetInt(int value);
};

/// Starts the clip player of its object at chosen moments of its life.
class AnimationAutoPlayer : public Component {
public:
    bool autoPlayWhenCreated = false;
    bool autoPlayAtStart = false;
    bool autoPlayWhenEnabled = true;

    void Play();
    void Play(std::string_view clip);

    void HandleCreated() override;
    void HandleStarted() override { PlayIf(autoPlayAtStart); }
    void HandleEnabled() override { PlayIf(autoPlayWhenEnabled); }

private:
    void PlayIf(bool isWanted);

    Ref<ClipPlayer> animation;
};

/// Runs an action list each time the animator of its object has posed it, when limbs can be aimed.
class IkPassListener : public Component {
public:
    Event<> onIkPass;

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    Ref<Animator> animator_;
};
