#pragma once

class Json;
class Session;

/// Turns the save of a game that is not running into that of a player who is far along: the garden open and its lessons
/// done, every cell taken, a full purse, and `level` to play next.
void PrepareLateGame(Session& session, int level);

/// Makes the members of `records` the remote configuration of the coming launches.
void PublishRemoteRecords(Session& session, const Json& records);

/// Switches on what a player seldom meets: a gift, an update, ads in spite of purchases, corrections to a level, the
/// tester's panel, and an offer on a balloon.
void StartLiveOperations(Session& session);
