#pragma once

#include "home/views/SceneMusicPlayer.hpp"

class AudioClip;
class Match3Runner;

/// A level's music, which steps back for the fanfare of a win.
class SceneMusicPlayerMatch3 : public SceneMusicPlayer {
public:
    Ref<AudioClip> musicClip;
    Ref<Match3Runner> runner;

protected:
    Ref<AudioClip> clip() const override { return musicClip; }
    Routine Begin() override;
};
