#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

/// Which save a database page 1 belongs to, and how many writes that save had finished: the save keeps its identity in
/// the header's application id and the count in its user version, and every write sets the count. So each transaction
/// in the write-ahead log carries the stamp as well as the file does, and the two can be read and compared before the
/// database is opened, from the files' bytes.
struct SaveStamp {
    /// Random, and never 0; 0 is a save from before saves had identities, or an empty file.
    std::uint32_t identity = 0;
    std::uint32_t writes = 0;

    friend bool operator==(const SaveStamp&, const SaveStamp&) = default;
};

/// The stamp in the header of a database file; an empty one when the file is missing, short or no database.
SaveStamp ReadFileStamp(const std::filesystem::path& database);

/// What a write-ahead log would bring to its database, from its transactions that SQLite would replay: those whose
/// frames all carry the log's salts and a running checksum that agrees, up to the last one that is complete.
struct LogStamps {
    /// How many transactions would be replayed.
    int transactions = 0;
    /// The stamp that the first of them writes, if it writes page 1.
    std::optional<SaveStamp> first;
    /// The stamp that the database has once all of them are replayed, if one of them writes page 1.
    std::optional<SaveStamp> last;
};

/// The identity that a save from before identities receives, drawn from its bytes rather than at random: until the file
/// itself carries it, a log that begins by giving it this identity is told from another save's by the file alone. 0
/// when the file is missing or no database.
std::uint32_t IdentityFromContent(const std::filesystem::path& database);

/// Reads a log without following a symbolic link; a missing or unreadable one brings nothing.
LogStamps ReadLogStamps(const std::filesystem::path& log);

/// Whether replaying the log would bring the file's own later writes, and nothing else: the log must begin at most one
/// write after the file and end no earlier than it, with the file's identity at both ends. A log that brings nothing
/// belongs. Where the file has no identity yet, the log may give it one, but only from its beginning on: in its first
/// transaction, or after transactions of the time before identities. An identity that the first transaction gives must
/// be `identityToBeGiven`, the one that the file's bytes call for.
bool LogBelongsToFile(const SaveStamp& file, const LogStamps& log, std::uint32_t identityToBeGiven);
