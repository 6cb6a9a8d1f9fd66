// The libcurl side of one web request. Private to engine/net.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/os/files.h"

struct curl_slist;

namespace ostrel {

class Transfer {
 public:
  // Joins the multi handle. `setup` and `outcome` are used until the transfer is closed.
  Transfer(void* multi, const WebRequest::Setup& setup, WebRequest::Outcome& outcome);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  bool IsOpen() const { return _handle != nullptr; }
  // Why the transfer has run out of time, or nothing while it has time left.
  const char* TimeoutError() const;
  // 0 before it has connected.
  int LocalPort() const;

  // Each of these closes the transfer.
  void Finish(int curlCode);
  void Fail(WebResult result, std::string error);
  void FailToWrite(std::shared_ptr<const FileError> error);
  void Close();

  // Of a new connection's socket, once made.
  void NoteSocket(int socket) { _newSocket = socket; }
  // Once connected, before the request goes: false when it must not.
  bool MaySend(int port);

 private:
  static std::size_t OnData(char* data, std::size_t, std::size_t length, void* self);

  void Configure();
  void Receive(ByteView data);
  FileReplacement& File();
  int Status() const;

  void* _multi;
  void* _handle;
  curl_slist* _headers = nullptr;
  const WebRequest::Setup& _setup;
  WebRequest::Outcome& _outcome;
  Deadline _deadline;
  // Renewed by every byte that comes.
  Deadline _stallDeadline;
  std::optional<FileReplacement> _file;
  std::shared_ptr<const FileError> _fileError;
  std::size_t _received = 0;
  bool _isOverLimit = false;
  bool _isUnprovenPeer = false;
  // The connection's socket, from its making until it is checked.
  int _newSocket = -1;
};

// The check that `CheckPeersOf` set for `url`, or none.
const WebRequest::PeerCheck* PeerCheckFor(std::string_view url);

}  // namespace ostrel
