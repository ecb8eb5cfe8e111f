/*
 * Subscribes to the runner's win event before handing over to the base routine, so that a win
 * scales the source's volume at that moment to 45%.
 */
#include "home/views/SceneMusicPlayerMatch3.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/audio/AudioSource.hpp"

Routine SceneMusicPlayerMatch3::Begin() {
    constexpr float kWinningVolume = 0.45f;
    runner->Winning.Add(*this, [this] { source->volume *= kWinningVolume; });
    return SceneMusicPlayer::Begin();
}
