// The libcurl side of one web request. Private to engine/net.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/net/local_socket.h"
#include "engine/net/web_request.h"
#include "engine/os/files.h"

struct curl_slist;

namespace ostrel {

class ProvenConnection;

class Transfer {
 public:
  // Joins the multi handle, or, for an origin routed through a local socket, first connects and
  // waits for the proof off the main thread. `setup` and `outcome` are used until the transfer is
  // closed.
  Transfer(void* multi, const WebRequest::Setup& setup, WebRequest::Outcome& outcome);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  bool IsOpen() const { return _handle != nullptr; }
  // Why the transfer has run out of time, or nothing while it has time left.
  const char* TimeoutError() const;
  // What the server sees as the connection's own: its port, or the number of its local socket's
  // name. 0 before it has connected.
  int ConnectionNumber() const;

  // Each of these closes the transfer.
  void Finish(int curlCode);
  void Fail(WebResult result, std::string error);
  void FailToWrite(std::shared_ptr<const FileError> error);
  // Once TimeoutError says why.
  void TimeOut();
  void Close();

  // Before each perform: joins the multi handle once the connection has proven itself, and ends
  // the transfer once it has not.
  void Advance();

  // The socket of libcurl's connection, once, and none after.
  int OpenSocket(int family, int type, int protocol);
  // Once connected, before the request goes: false when it must not.
  bool MaySend();

 private:
  static std::size_t OnData(char* data, std::size_t, std::size_t length, void* self);

  void Configure();
  void Join();
  void FailUnproven();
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
  // Renewed by every byte too, for a quarter of the exchange's time or of the stall's: whether the
  // answer was still coming when its time ran out.
  Deadline _quietDeadline;
  std::optional<FileReplacement> _file;
  std::shared_ptr<const FileError> _fileError;
  std::size_t _received = 0;
  bool _isOverLimit = false;
  bool _isUnprovenPeer = false;
  bool _isJoined = false;
  // For a routed origin: the connection that is being proven, then its socket until libcurl takes
  // it, and whether the one request that it carries may go.
  std::shared_ptr<ProvenConnection> _proof;
  int _provenSocket = -1;
  int _provenNumber = 0;
  // The name by which libcurl reaches the socket, and the socket that it made.
  std::optional<LocalSocket::ShortName> _shortName;
  int _curlSocket = -1;
  bool _hasOpened = false;
};

struct LocalRoute {
  std::string origin;
  std::filesystem::path socket;
  WebRequest::PeerCheck check;
};

// The route that `RouteThrough` set for `url`, or none.
const LocalRoute* RouteFor(std::string_view url);

}  // namespace ostrel
