// Wraps a stream and XORs every byte that passes with one key byte.
#pragma once

#include <cstdint>
#include <ios>
#include <span>
#include <string_view>

namespace ostrel {

class SeekableXorStream {
 public:
  // The low eight bits of the sum of the name's bytes.
  static std::uint8_t CaculateKey(std::string_view assetBundleName);

  // `mode` says what `baseStream`, which stays the caller's, was opened for.
  SeekableXorStream(std::streambuf& baseStream, std::ios::openmode mode, std::uint8_t key)
      : _baseStream(baseStream), _mode(mode), _key(key) {}

  bool CanRead() const { return _mode & std::ios::in; }
  bool CanWrite() const { return _mode & std::ios::out; }
  bool CanSeek() { return Position() >= 0; }

  std::int64_t Length();
  std::int64_t Position() { return Seek(0, std::ios::cur); }
  void SetPosition(std::int64_t position) { Seek(position, std::ios::beg); }
  // Returns the new position, or -1.
  std::int64_t Seek(std::int64_t offset, std::ios::seekdir origin);
  void Flush();

  // Returns how many bytes were read.
  std::size_t Read(std::span<std::uint8_t> buffer);
  // Leaves the XORed bytes in the caller's buffer.
  void Write(std::span<std::uint8_t> buffer);

  void Cipher(std::span<std::uint8_t> buffer) const;

 private:
  std::streambuf& _baseStream;
  std::ios::openmode _mode;
  std::uint8_t _key;
};

}  // namespace ostrel
