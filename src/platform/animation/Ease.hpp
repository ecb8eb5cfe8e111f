#pragma once

#include <cstdint>

/// The way from one value to the next.
enum class Ease : std::uint8_t {
    /// Starts and ends at rest.
    Smooth,
    Linear,
    /// Keeps the old value, then jumps.
    Step,
    /// Speeds up, like a falling thing.
    In,
    /// Slows down, like a thrown thing.
    Out,
    InStrong,
    OutStrong,
    /// Winds up before it leaves.
    InBack,
    /// Overshoots and settles: a pop.
    OutBack,
    OutBounce,
    OutElastic,
};

/// Maps `t` from 0 to 1 onto the share of the way covered; back and elastic eases leave that range in between.
float Eased(Ease ease, float t);
