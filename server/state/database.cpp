#include "server/state/database.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/state/regular_files.h"

namespace ostrel::server {
namespace {

// The cache is small: most pages hold kept replies, which are hardly ever read again. The wait
// comes first, so that a file that another program holds for a moment is waited for from the start.
constexpr const char* kSchema = R"(
  PRAGMA busy_timeout = 2000;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA cache_size = 64;
  CREATE TABLE IF NOT EXISTS rows (owner TEXT, kind TEXT, id TEXT, json TEXT, UNIQUE (owner, kind, id));
  CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER);
  DROP TABLE IF EXISTS replies;
  DROP TABLE IF EXISTS kept_replies;
  CREATE TABLE IF NOT EXISTS replies_kept (player TEXT, request TEXT UNIQUE, bytes INTEGER,
                                           reply TEXT);
  CREATE INDEX IF NOT EXISTS replies_kept_of_player ON replies_kept (player);
)";

// Written at every start, to learn before any player does whether the file can be written.
constexpr const char* kWriteCheck =
    "INSERT INTO counters VALUES ('starts', 1) ON CONFLICT DO UPDATE SET value = value + 1";

// SQLite's own word, with the system's where it has one: "disk I/O error" alone does not say that
// the disk is full.
std::string WhyNot(sqlite3* connection) {
  const int error = sqlite3_system_errno(connection);
  return error == 0 ? std::string(sqlite3_errmsg(connection))
                    : fmt::format("{} ({})", sqlite3_errmsg(connection), std::strerror(error));
}

// A resend follows its request closely, so older answers are of no use. The kept ones of each
// player are bound in number and in bytes, since one answer may be large.
constexpr std::string_view kRepliesKept = "500";

}  // namespace

Database::Transaction::Transaction(Database& database) : _database(database) {
  _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  sqlite3* connection = _database._connection.get();
  if (!sqlite3_get_autocommit(connection))
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
  _database.Run("COMMIT");
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
  // SQLite would wait for ever on a FIFO, read a device until it fails, and write through a link
  // wherever it leads.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path part = file.string() + suffix;
    std::error_code missing;
    const std::filesystem::file_status status = std::filesystem::symlink_status(part, missing);
    if (std::filesystem::is_symlink(status)) {
      throw std::runtime_error(
          fmt::format("cannot open {}: it is a link, and the server keeps its players only in a "
                      "file of its own",
                      part.string()));
    }
    if (std::filesystem::exists(status) && !IsRegularFile(part)) {
      throw std::runtime_error(
          fmt::format("cannot open {}: it is not a regular file", part.string()));
    }
  }
  sqlite3* connection = nullptr;
  const int status =
      sqlite3_open_v2(file.c_str(), &connection,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  _connection.reset(connection);
  if (status != SQLITE_OK ||
      sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), WhyNot(connection)));
  }
  // A file that cannot be written, or a full disk, would fail every request as if the server were
  // broken: the start says so instead, and where.
  if (sqlite3_exec(connection, kWriteCheck, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(fmt::format(
        "cannot write {}: {}; the server keeps its players there, and needs to write that file, "
        "and room on its disk",
        file.string(), WhyNot(connection)));
  }
}

std::vector<std::string> Database::LoadRows(std::string_view owner, std::string_view kind) {
  return Run("SELECT json FROM rows WHERE owner = ? AND kind = ? ORDER BY rowid", {owner, kind});
}

void Database::PutRow(std::string_view owner, std::string_view kind, std::string_view id,
                      std::string_view json) {
  Run("INSERT INTO rows VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
      {owner, kind, id, json});
}

void Database::DeleteRow(std::string_view owner, std::string_view kind, std::string_view id) {
  Run("DELETE FROM rows WHERE owner = ? AND kind = ? AND id = ?", {owner, kind, id});
}

void Database::DeleteOwner(std::string_view owner) {
  Run("DELETE FROM rows WHERE owner = ?", {owner});
}

std::vector<std::string> Database::OwnersOf(std::string_view kind) {
  return Run("SELECT owner FROM rows WHERE kind = ? GROUP BY owner ORDER BY min(rowid)", {kind});
}

std::int64_t Database::NextNumber(std::string_view counter) {
  return std::stoll(Run("INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET value = "
                        "value + 1 RETURNING value",
                        {counter})
                        .at(0));
}

std::optional<std::string> Database::FindReply(std::string_view requestHash) {
  auto replies = Run("SELECT reply FROM replies_kept WHERE request = ?", {requestHash});
  if (replies.empty()) return std::nullopt;
  return std::move(replies.front());
}

// Only the player's own are forgotten: however many requests one player sends, another's resend
// still finds its answer.
void Database::KeepReply(std::string_view player, std::string_view requestHash,
                         std::string_view reply) {
  Run("INSERT INTO replies_kept VALUES (?, ?, ?, ?)",
      {player, requestHash, std::to_string(reply.size()), reply});
  Run("DELETE FROM replies_kept WHERE player = ?1 AND rowid < (SELECT rowid FROM replies_kept "
      "WHERE player = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET CAST(?2 AS INTEGER) - 1)",
      {player, kRepliesKept});
  // The newest are kept while they fit; the newest of all is kept whatever its size. The size
  // comes before the reply in each row, so this reads no reply.
  Run("DELETE FROM replies_kept WHERE player = ?1 AND rowid < coalesce((SELECT min(rowid) FROM "
      "(SELECT rowid, sum(bytes) OVER (ORDER BY rowid DESC) AS newer FROM replies_kept WHERE "
      "player = ?1) WHERE newer <= CAST(?2 AS INTEGER)), last_insert_rowid())",
      {player, std::to_string(kMostKeptReplyBytes)});
}

std::vector<std::string> Database::Run(const char* sql,
                                       std::initializer_list<std::string_view> values) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);

  int position = 0;
  for (const std::string_view value : values) {
    // A null pointer would bind NULL, not the empty text.
    const char* text = value.empty() ? "" : value.data();
    if (sqlite3_bind_text(statement, ++position, text, static_cast<int>(value.size()),
                          SQLITE_STATIC) != SQLITE_OK)
      Fail();
  }

  std::vector<std::string> results;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    results.emplace_back(text ? text : "");
  }
  if (status != SQLITE_DONE) Fail();
  return results;
}

void Database::Fail() const {
  const std::string why = fmt::format("database: {}", sqlite3_errmsg(_connection.get()));
  const int code = sqlite3_errcode(_connection.get()) & 0xFF;
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedDatabase(why);
  throw std::runtime_error(why);
}

}  // namespace ostrel::server
