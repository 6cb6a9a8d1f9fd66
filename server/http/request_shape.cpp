#include "server/http/request_shape.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/text/strings.h"

namespace ostrel::server {
namespace {

// A chunk's size line is a few hex digits and perhaps an extension, and a trailer is short.
constexpr std::size_t kMostLineBytes = 1024;

std::string_view WithoutReturn(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::optional<std::size_t> NumberOf(std::string_view digits, int base) {
  std::size_t number = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

void GatheredRequest::Add(std::string_view bytes) {
  _bytes.append(bytes);
  if (_stage == Stage::kHead) {
    // The head ends with the first empty line; a new byte may end a line begun before it.
    for (std::size_t at = _at; at < _bytes.size(); ++at) {
      if (_bytes[at] != '\n') continue;
      const std::size_t lineStart = _bytes.rfind('\n', at == 0 ? 0 : at - 1);
      const std::size_t start = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
      if (WithoutReturn(std::string_view(_bytes).substr(start, at - start)).empty()) {
        ReadHead(at + 1);
        break;
      }
    }
    if (_stage == Stage::kHead) {
      _at = _bytes.size();
      if (_bytes.size() > _mostHeadBytes) _stage = Stage::kWhole;
      return;
    }
  }
  if (_stage == Stage::kSizedBody && _bytes.size() >= _end) _stage = Stage::kWhole;
  if (_stage == Stage::kChunkLine || _stage == Stage::kChunk || _stage == Stage::kTrailers) {
    ReadChunks();
  }
}

void GatheredRequest::ReadHead(std::size_t bodyStart) {
  _stage = Stage::kWhole;
  std::optional<std::string_view> contentLength;
  std::optional<std::string_view> transferEncoding;
  const std::string_view head = std::string_view(_bytes).substr(0, bodyStart);
  std::size_t lineEnd = head.find('\n');
  // A head without a request line goes to the parser, which refuses it.
  if (WithoutReturn(head.substr(0, lineEnd)).empty()) return;
  for (std::size_t at = lineEnd + 1; at < head.size(); at = lineEnd + 1) {
    lineEnd = head.find('\n', at);
    const std::string_view line = WithoutReturn(head.substr(at, lineEnd - at));
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // As the parser reads them, the first of each counts.
    const std::string name = ToLower(Trim(line.substr(0, colon)));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (name == "content-length" && !contentLength) contentLength = value;
    if (name == "transfer-encoding" && !transferEncoding) transferEncoding = value;
  }
  _at = bodyStart;
  if (transferEncoding) {
    if (ToLower(*transferEncoding).find("chunked") == std::string::npos) return;
    _bodyBytes = _mostBodyBytes;
    _stage = Stage::kChunkLine;
    return;
  }
  if (!contentLength) return;
  const auto length = NumberOf(*contentLength, 10);
  // Refused at once.
  if (!length || *length > _mostBodyBytes) return;
  _bodyBytes = *length;
  _end = bodyStart + *length;
  _stage = _bytes.size() >= _end ? Stage::kWhole : Stage::kSizedBody;
}

// A body over the bound, or one that cannot be read, counts as ended, since the server refuses it
// there.
void GatheredRequest::ReadChunks() {
  while (_stage != Stage::kWhole) {
    if (_stage == Stage::kChunk) {
      // The chunk, and the line end after it.
      const std::size_t chunkEnd = _at + _end;
      if (_bytes.size() < chunkEnd) return;
      const std::size_t next = _bytes.find('\n', chunkEnd);
      if (next == std::string::npos) {
        if (_bytes.size() - chunkEnd > 2) _stage = Stage::kWhole;
        return;
      }
      _at = next + 1;
      _stage = Stage::kChunkLine;
      continue;
    }
    const std::size_t lineEnd = _bytes.find('\n', _at);
    if (lineEnd == std::string::npos) {
      if (_bytes.size() - _at > kMostLineBytes) _stage = Stage::kWhole;
      return;
    }
    const std::string_view line =
        WithoutReturn(std::string_view(_bytes).substr(_at, lineEnd - _at));
    _at = lineEnd + 1;
    if (_stage == Stage::kTrailers) {
      if (line.empty()) _stage = Stage::kWhole;
      continue;
    }
    const auto size = NumberOf(Trim(line.substr(0, line.find(';'))), 16);
    if (!size || *size > _mostBodyBytes - _chunkedBytes) {
      _stage = Stage::kWhole;
      return;
    }
    if (*size == 0) {
      _stage = Stage::kTrailers;
      continue;
    }
    _chunkedBytes += *size;
    _end = *size;
    _stage = Stage::kChunk;
  }
}

}  // namespace ostrel::server
