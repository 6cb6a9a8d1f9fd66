// Gathers an HTTP request as its bytes come, and tells when nothing more is to come: the server
// takes a request on one of its threads only then, so that a client that sends slowly keeps no
// thread waiting. Each byte is looked at about once, however the bytes are cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel::server {

class GatheredRequest {
 public:
  GatheredRequest(std::size_t mostHeadBytes, std::size_t mostBodyBytes)
      : _mostHeadBytes(mostHeadBytes), _mostBodyBytes(mostBodyBytes) {}

  void Add(std::string_view bytes);

  // The head has ended with its empty line.
  bool IsHeadWhole() const { return _stage != Stage::kHead; }
  // All that the server will read of the request has come. So it has too when the server will
  // refuse it without reading on: a head over the bound, a body said to be over it, a form that
  // the parser turns away.
  bool IsWhole() const { return _stage == Stage::kWhole; }
  // Of a whole head: at most how many bytes its body has, for the time that it may take.
  std::size_t BodyBytes() const { return _bodyBytes; }
  std::size_t Size() const { return _bytes.size(); }
  std::string_view Bytes() const { return _bytes; }
  std::string Take() { return std::move(_bytes); }

 private:
  enum class Stage { kHead, kSizedBody, kChunkLine, kChunk, kTrailers, kWhole };

  void ReadHead(std::size_t bodyStart);
  void ReadChunks();

  std::size_t _mostHeadBytes;
  std::size_t _mostBodyBytes;
  std::string _bytes;
  Stage _stage = Stage::kHead;
  // Where the next look begins.
  std::size_t _at = 0;
  std::size_t _bodyBytes = 0;
  // Of a body with a stated length, where it ends; of a chunk, its size.
  std::size_t _end = 0;
  std::size_t _chunkedBytes = 0;
};

}  // namespace ostrel::server
