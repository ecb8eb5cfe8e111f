#pragma once

/// Switches for a test build. They are off in the game that players get.
namespace TestValues {

constexpr bool InfiniteBoosters = false;

}  // namespace TestValues
