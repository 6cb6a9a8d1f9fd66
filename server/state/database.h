// The server's SQLite file: rows as JSON by owner and kind, and the answers kept for resends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace ostrel::server {

// The file is damaged: what it holds cannot be read, and no wait mends it.
class DamagedDatabase : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One thread at a time may use it. Every failure is a std::runtime_error, and a DamagedDatabase
// where the file is damaged.
class Database {
 public:
  // Rolls back unless committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

   private:
    Database& _database;
  };

  explicit Database(const std::filesystem::path& file);

  // In the order in which they were first put.
  std::vector<std::string> LoadRows(std::string_view owner, std::string_view kind);
  void PutRow(std::string_view owner, std::string_view kind, std::string_view id,
              std::string_view json);
  void DeleteRow(std::string_view owner, std::string_view kind, std::string_view id);
  void DeleteOwner(std::string_view owner);
  // Those who have a row of that kind, oldest first.
  std::vector<std::string> OwnersOf(std::string_view kind);

  // Counts from 1, separately for each name.
  std::int64_t NextNumber(std::string_view counter);

  // At most this many bytes of replies are kept for each player, save the player's newest, which
  // is kept whatever its size.
  static constexpr std::size_t kMostKeptReplyBytes = 8 * 1024 * 1024;

  std::optional<std::string> FindReply(std::string_view requestHash);
  // Keeps the reply to a request of `player`, and forgets the player's oldest once 500 are kept,
  // or more than kMostKeptReplyBytes; those of other players stay.
  void KeepReply(std::string_view player, std::string_view requestHash, std::string_view reply);

 private:
  // Runs one statement, and returns the first column of its results.
  std::vector<std::string> Run(const char* sql,
                               std::initializer_list<std::string_view> values = {});
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace ostrel::server
