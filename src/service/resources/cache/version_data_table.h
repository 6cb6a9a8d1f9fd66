// The SQLite table behind the download cache. One thread may use it at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>

#include "service/resources/cache/version_data_map.h"

struct sqlite3;

namespace ostrel {

class SQLiteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class VersionDataTable {
 public:
  // Creates the file and the table where they are missing.
  explicit VersionDataTable(std::filesystem::path file);

  // Deletes a database that is not open, with the files that SQLite keeps beside it.
  static void Delete(const std::filesystem::path& file);

  VersionDataMap::Rows ReadAll();
  // Each call is one transaction.
  void Insert(std::span<const AssetBundleVersionData> rows);
  void Update(std::span<const AssetBundleVersionData> rows);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  void Write(const char* sql, std::span<const AssetBundleVersionData> rows);

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Close> _database;
};

}  // namespace ostrel
