#pragma once

class CommandLine;

/// `playtest endurance`: plays level after level without ever closing the game. Returns whether its memory at the end
/// is within a tenth of what it was after twenty levels.
bool RunEndurance(CommandLine& commandLine);
