#pragma once

/// How a reward's icon shines.
enum class RewardFlyEnum {
    None,
    ShineInPlace,  ///< For as long as it shows.
    ShineAndFade,
    IdleShine,  ///< Like `None`, without light.
};
