#pragma once

/// The one format that clips are baked in and that the device is opened with: 16-bit stereo.
namespace AudioFormat {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerSecond = kSampleRate * kChannels * 2;
constexpr int kFileHeaderBytes = 44;

}  // namespace AudioFormat
