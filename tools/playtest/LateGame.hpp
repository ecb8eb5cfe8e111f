#pragma once

class Session;

/// Turns the save of a game that is not running into that of a player who is far along: the garden open and its lessons
/// done, a full purse, and `level` to play next.
void PrepareLateGame(Session& session, int level);
