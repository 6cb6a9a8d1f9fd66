#include "service/resources/cache/version_data_table.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/core/scoped.h"
#include "engine/os/file_fault.h"
#include "engine/os/files.h"

namespace ostrel {
namespace {

// Every finished download is a commit, and with a write-ahead log those need not wait for the disk.
// A power cut may lose the last few, which only means downloading their files again.
constexpr const char* kSetUp = R"(
  PRAGMA busy_timeout = 5000;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS AssetBundleVersionData (
    assetBundleName TEXT PRIMARY KEY NOT NULL, fileContentHash TEXT, fileSize INTEGER,
    status INTEGER))";
constexpr const char* kSelect =
    "SELECT assetBundleName, fileContentHash, fileSize, status FROM AssetBundleVersionData";
constexpr const char* kInsert = "INSERT INTO AssetBundleVersionData VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kUpdate =
    "UPDATE AssetBundleVersionData SET fileContentHash = ?2, fileSize = ?3, status = ?4 "
    "WHERE assetBundleName = ?1";

// The database and the journals beside it.
constexpr const char* kFiles[] = {"-wal", "-shm", "-journal", ""};

using Statement =
    std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* used) { sqlite3_finalize(used); })>;

// What keeps the database from being written, as the player can be told it: a disk that is full
// or may not be written is no damage that a new database would mend, and no fault of the
// connection either.
FileError::Cause CauseOf(sqlite3* database, int result) {
  switch (result & 0xFF) {
    case SQLITE_FULL:
      return FileError::Cause::kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return FileError::Cause::kDenied;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: {
      const FileError::Cause cause = FileError::CauseOf(sqlite3_system_errno(database));
      return cause == FileError::Cause::kNotOwn ? FileError::Cause::kOther : cause;
    }
    default:
      return FileError::Cause::kOther;
  }
}

int Check(sqlite3* database, int result, const std::filesystem::path& file) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const std::string message = std::string("download cache: ") + sqlite3_errmsg(database);
  const FileError::Cause cause = CauseOf(database, result);
  if (cause != FileError::Cause::kOther) {
    throw FileError(fmt::format("cannot write {}: {}", file.string(), message), file, cause);
  }
  throw SQLiteError(message);
}

void Execute(sqlite3* database, const char* sql, const std::filesystem::path& file) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr), file);
}

Statement Prepare(sqlite3* database, const char* sql, const std::filesystem::path& file) {
  sqlite3_stmt* statement = nullptr;
  Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), file);
  return Statement(statement);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

AssetBundleVersionData ReadRow(sqlite3_stmt* statement) {
  return {.assetBundleName = ColumnText(statement, 0),
          .fileContentHash = ColumnText(statement, 1),
          .fileSize = sqlite3_column_int(statement, 2),
          .status = static_cast<AssetBundleDataStatus>(sqlite3_column_int(statement, 3))};
}

void BindRow(sqlite3_stmt* statement, const AssetBundleVersionData& row) {
  sqlite3_reset(statement);
  sqlite3_bind_text(statement, 1, row.assetBundleName.c_str(), -1, SQLITE_STATIC);
  sqlite3_bind_text(statement, 2, row.fileContentHash.c_str(), -1, SQLITE_STATIC);
  sqlite3_bind_int(statement, 3, row.fileSize);
  sqlite3_bind_int(statement, 4, static_cast<int>(row.status));
}

}  // namespace

void VersionDataTable::Close::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

VersionDataTable::VersionDataTable(std::filesystem::path file) : _file(std::move(file)) {
  // SQLite writes its files in place, and beside where a link leads: a link in the place of the
  // database or of a journal, to a device or to a file outside, would have it write there, or fail
  // as a folder that may not be written. A cache is only made again, so whatever is not a regular
  // file with no other name goes, and SQLite never follows a link.
  for (const char* suffix : kFiles) {
    const std::string place = _file.string() + suffix;
    struct stat status{};
    if (::lstat(place.c_str(), &status) != 0) continue;
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1) RemoveFolder(place);
  }
  BeginFileOperation("open", _file);
  sqlite3* database = nullptr;
  const int result =
      sqlite3_open_v2(_file.c_str(), &database,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  _database.reset(database);
  Check(database, result, _file);
  Execute(database, kSetUp, _file);
}

void VersionDataTable::Delete(const std::filesystem::path& file) {
  // Whatever has taken the file's place goes with it.
  for (const char* suffix : kFiles) RemoveFolder(file.string() + suffix);
}

VersionDataMap::Rows VersionDataTable::ReadAll() {
  const Statement statement = Prepare(_database.get(), kSelect, _file);
  VersionDataMap::Rows rows;
  while (Check(_database.get(), sqlite3_step(statement.get()), _file) == SQLITE_ROW) {
    rows.emplace(ColumnText(statement.get(), 0), ReadRow(statement.get()));
  }
  return rows;
}

void VersionDataTable::Insert(std::span<const AssetBundleVersionData> rows) {
  Write(kInsert, rows);
}

void VersionDataTable::Update(std::span<const AssetBundleVersionData> rows) {
  Write(kUpdate, rows);
}

void VersionDataTable::Write(const char* sql, std::span<const AssetBundleVersionData> rows) {
  if (rows.empty()) return;
  sqlite3* database = _database.get();
  Execute(database, "BEGIN IMMEDIATE", _file);
  const ScopeExit rollBack([this, database] {
    if (!sqlite3_get_autocommit(database)) Execute(database, "ROLLBACK", _file);
  });
  const Statement statement = Prepare(database, sql, _file);
  for (const AssetBundleVersionData& row : rows) {
    BindRow(statement.get(), row);
    Check(database, sqlite3_step(statement.get()), _file);
  }
  BeginFileOperation("commit", _file);
  Execute(database, "COMMIT", _file);
}

}  // namespace ostrel
