#pragma once

#include "platform/scene/Assets.hpp"

/// A baked sound. Only its length is known here; the samples are read when a device first plays it.
class AudioClip final : public Asset {
public:
    /// The clip "group/name" of assets/sounds. A missing one is counted as a failure, and is silent and of no length.
    static AudioClip& Named(std::string_view name);

    /// A clip without samples, which only takes its time.
    static AudioClip& Silence(float seconds);

    /// In seconds.
    float Length() const { return length_; }
    /// Empty when there is nothing to hear.
    const std::string& File() const { return file_; }

private:
    std::string file_;
    float length_ = 0;
};
