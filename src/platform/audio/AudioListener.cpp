/*
 * Adds each listener at the back when enabled, removes it when disabled, and takes the front as
 * main.
 */
#include "platform/audio/AudioListener.hpp"

#include "platform/core/Lists.hpp"

AudioListener* AudioListener::Main() {
    return enabled->empty() ? nullptr : enabled->front().Get();
}

void AudioListener::HandleEnabled() {
    enabled->emplace_back(*this);
}

void AudioListener::HandleDisabled() {
    Lists::Remove(*enabled, Ref<AudioListener>(*this));
}
