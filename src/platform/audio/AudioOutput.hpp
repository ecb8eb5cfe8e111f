#pragma once

#include "platform/core/Ref.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
struct Mix_Chunk;

/// The loudspeaker. A run that has not opened it is silent, and otherwise exactly the same.
class AudioOutput final : public Referent {
public:
    /// Names one playing of a clip. 0 is none; using one that has ended does nothing.
    using VoiceId = std::uint64_t;

    struct Mix {
        float volume = 1;
        /// From -1, left, to 1, right.
        float pan = 0;

        bool operator==(const Mix&) const = default;
    };

    /// Makes the default device the run's output, and says whether there is one.
    static bool Open();
    ~AudioOutput() override;

    VoiceId Start(const AudioClip& clip, Mix mix, float pitch, bool loop);
    void SetMix(VoiceId voice, Mix mix);
    void Stop(VoiceId voice);

private:
    using Samples = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        VoiceId voice = 0;
        Samples samples;
        Mix mix;
    };

    AudioOutput();

    Samples Load(const std::string& file);
    int ChannelOf(VoiceId voice) const;
    void Apply(int channel, Mix mix);

    std::map<std::string, Samples> loaded_;
    std::vector<Channel> channels_;
    VoiceId lastVoice_ = 0;
};
