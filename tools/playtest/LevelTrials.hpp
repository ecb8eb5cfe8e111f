#pragma once

class CommandLine;
class Session;

/// Launches the game straight into a level, as the play menu would but for taking a heart.
void LaunchLevel(Session& session, int number);

/// `playtest levels`: a bot plays every level with several seeds, and tables how it fared. Returns whether no play was
/// stuck or met a failure; to lose is no fault.
bool RunLevelTrials(CommandLine& commandLine);
