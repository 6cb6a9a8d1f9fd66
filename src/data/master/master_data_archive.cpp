/*
 * Writes the archive format and reads it back. `Unpack` decompresses the whole stream once and
 * indexes it as views into `_content`; `Parsed` turns a single record into a table when it is
 * first asked for and keeps the result. `AppendField` and `TakeField` are the two halves of one
 * format and must change together.
 */
#include "data/master/master_data_archive.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/text/format.h"
#include "service/core/gzip_util.h"

namespace ostrel {
namespace {

constexpr std::size_t kLengthFieldSize = 8;
constexpr std::size_t kLengthBytesRead = 4;

// Cuts `count` bytes off the front of `rest`. The size is checked first because `first` and
// `subspan` have no defined result past the end; on a throw `rest` is unchanged.
ByteView Take(ByteView& rest, std::size_t count) {
  if (count > rest.size()) throw MasterDataError("The master data ends inside a record");
  const ByteView taken = rest.first(count);
  rest = rest.subspan(count);
  return taken;
}

std::string_view TakeField(ByteView& rest) {
  const ByteView field = Take(rest, kLengthFieldSize);
  std::uint32_t length = 0;
  // The bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300. Each byte is widened to unsigned before
  // the shift, so that a high fourth byte does not shift into the sign of an int.
  for (std::size_t i = 0; i < kLengthBytesRead; ++i) length |= std::uint32_t{field[i]} << (8 * i);
  if (static_cast<std::int32_t>(length) < 0) {
    throw MasterDataError("A record of the master data has a negative length");
  }
  return AsText(Take(rest, length));
}

void AppendField(Bytes& content, std::string_view text) {
  const std::uint64_t length = text.size();
  for (std::size_t i = 0; i < kLengthFieldSize; ++i) {
    content.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  }
  content.insert(content.end(), text.begin(), text.end());
}

void AppendRecords(Bytes& content, const std::map<std::string, std::string>& tables) {
  for (const auto& [key, json] : tables) {
    AppendField(content, key);
    AppendField(content, json);
  }
}

}  // namespace

std::string TableAddress::Key() const {
  // "/login/bonus/message/{0}" with `first` 7 becomes "/login/bonus/message/7".
  return Format(keyPath, first, second);
}

Bytes MasterDataArchive::Pack(const std::map<std::string, std::string>& tables) {
  Bytes content;
  AppendRecords(content, tables);
  return GZipUtil::Compress(content);
}

// Of two records with one key, the later counts.
Bytes MasterDataArchive::Amend(ByteView packed, const std::map<std::string, std::string>& tables) {
  Bytes content = GZipUtil::Decompress(packed, kContentSizeLimit);
  // The replaced records stay in the stream ahead of the new ones, so the content grows with each
  // call and counts in full towards the limit when it is next unpacked.
  AppendRecords(content, tables);
  return GZipUtil::Compress(content);
}

void MasterDataArchive::Unpack(ByteView packed) {
  DropParsedTables();
  // The views go before the bytes they point into. If `Decompress` then throws, the archive is
  // left without records.
  _records.clear();
  _content = GZipUtil::Decompress(packed, kContentSizeLimit);
  for (ByteView rest = _content; !rest.empty();) {
    // The key is read in a statement of its own because the order in which call arguments are
    // evaluated is not fixed; in one call the JSON could be taken for the key.
    const std::string_view key = TakeField(rest);
    _records.insert_or_assign(key, TakeField(rest));
  }
}

std::string_view MasterDataArchive::Find(std::string_view key) const {
  const auto record = _records.find(key);
  if (record == _records.end()) {
    throw MasterDataError(fmt::format("The master data has no table \"{}\"", key));
  }
  return record->second;
}

std::shared_ptr<const void> MasterDataArchive::Parsed(const TableAddress& address,
                                                      Parser parse) const {
  // Held while parsing too, so threads that want the same table wait and it is parsed once. The
  // mutex is not recursive: a parser must not call `Parsed` or `DropParsedTables` on this archive.
  const std::scoped_lock lock(_parsedMutex);
  if (const auto known = _parsed.find(address); known != _parsed.end()) return known->second;

  const std::string key = address.Key();
  try {
    // `parse` runs before anything is inserted, so a failed table is not remembered and the next
    // call tries again. A missing key leaves as the `MasterDataError` of `Find`; only JSON errors
    // are reworded.
    return _parsed.emplace(address, parse(Find(key))).first->second;
  } catch (const JsonError& error) {
    throw MasterDataError(fmt::format("The table \"{}\" is damaged: {}", key, error.what()));
  }
}

void MasterDataArchive::DropParsedTables() const {
  const std::scoped_lock lock(_parsedMutex);
  // Gives up only the map's share of each table; a caller that still holds one keeps it alive.
  _parsed.clear();
}

}  // namespace ostrel
