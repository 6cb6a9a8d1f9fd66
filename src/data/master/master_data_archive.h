// The file that holds all master tables, and one loaded copy of it.
//
// The file is one gzip stream of records laid end to end: a key such as "/card/exceed/101101" and
// that table's JSON, each after its length. A length takes eight bytes, of which the first four are
// a little-endian signed number and the rest are not read.
#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/bytes.h"

namespace ostrel {

// A damaged archive or table, or a table or row that is needed and missing.
class MasterDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names one file of a table without building its key. `keyPath` must be a literal.
struct TableAddress {
  std::string_view keyPath;
  int first = 0;   // Stands for "{0}".
  int second = 0;  // Stands for "{1}".

  std::string Key() const;
  auto operator<=>(const TableAddress&) const = default;
};

// Once unpacked, an archive may be read by several threads.
class MasterDataArchive {
 public:
  // What the tables may unpack to: dozens of times what the game's own come to, and no more than
  // the game can hold beside everything else while a start prepares.
  static constexpr std::size_t kContentSizeLimit = std::size_t{32} << 20;

  using Parser = std::shared_ptr<const void> (*)(std::string_view json);

  MasterDataArchive() = default;
  explicit MasterDataArchive(ByteView packed) { Unpack(packed); }

  // Makes an archive file from keys and their JSON.
  static Bytes Pack(const std::map<std::string, std::string>& tables);
  // The archive file `packed` with these tables too, each in place of its own of the same key.
  static Bytes Amend(ByteView packed, const std::map<std::string, std::string>& tables);

  // Indexes the records and parses none. When it throws, those before the fault stay readable;
  // content that would grow past the limit is refused before it takes the memory.
  void Unpack(ByteView packed);

  bool IsExists(std::string_view key) const { return _records.contains(key); }
  // The table's JSON, valid as long as the archive. Throws for a key that it lacks.
  std::string_view Find(std::string_view key) const;

  // What `parse` makes of a table's JSON; it runs only the first time.
  std::shared_ptr<const void> Parsed(const TableAddress& address, Parser parse) const;
  void DropParsedTables() const;

 private:
  Bytes _content;
  // Views into `_content`.
  std::unordered_map<std::string_view, std::string_view> _records;

  mutable std::mutex _parsedMutex;
  mutable std::map<TableAddress, std::shared_ptr<const void>> _parsed;
};

}  // namespace ostrel
