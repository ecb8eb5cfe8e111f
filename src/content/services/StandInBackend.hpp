#pragma once

/// Teaches the in-process backend the game's endpoints. It accepts every report, and ranks the player in a weekly
/// leaderboard of made-up rivals whose scores grow through the week.
void AddStandInBackendRoutes();
