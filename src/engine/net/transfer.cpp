/*
 * Carries one web request through libcurl, from its set-up to the result in `_outcome`. A plain
 * request joins the shared multi handle at once; one with a local route waits until `Advance`
 * finds its connection proven, and `MaySend` then puts that connection in place of libcurl's own.
 * During the transfer the callbacks store data and note failures in flags, and `Finish` turns
 * these into a result afterwards, because a handle must not be cleaned up inside its own callback.
 * Success, failure and destruction all end in `Close`.
 */
#include "engine/net/transfer.h"

#include <algorithm>
#include <new>
#include <utility>

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/local_socket.h"
#include "engine/net/proven_connection.h"

namespace ostrel {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 8;
constexpr long kBufferSize = 256 * 1024;
// A virtual frame waits in real time, so a peer that never answers must not hold it for good.
constexpr long kVirtualFramePatienceSeconds = 60;

// libcurl calls back with the plain pointer set in `Configure`, so the transfer must stay at its
// address until `Close`.
curl_socket_t OnOpenSocket(void* transfer, curlsocktype, curl_sockaddr* address) {
  return static_cast<Transfer*>(transfer)->OpenSocket(address->family, address->socktype,
                                                      address->protocol);
}

// libcurl calls this once it is connected and before it sends the request, the last moment to swap
// the connection or stop.
int OnConnected(void* transfer, char*, char*, int, int) {
  return static_cast<Transfer*>(transfer)->MaySend() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

// The port's colon is part of the match, so an address without a port, or one with https, does not
// count as loopback here.
bool IsLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

Transfer::Transfer(void* multi, const WebRequest::Setup& setup, WebRequest::Outcome& outcome)
    : _multi(multi),
      _handle(curl_easy_init()),
      _setup(setup),
      _outcome(outcome),
      _deadline(setup.timeoutSeconds, Clock::Real),
      _stallDeadline(WebRequest::kStallSeconds, Clock::Real),
      _quietDeadline(0, Clock::Real) {
  if (!_handle) throw std::bad_alloc();
  // Comes before `Join`, since the handle must have its options before the multi handle starts to
  // drive it.
  Configure();
  if (const LocalRoute* route = RouteFor(_setup.url)) {
    // On the virtual clock the frame waits for the worker in real time, hence the cap: a time-out
    // of 300 seconds becomes 60, and one of 20 stays 20.
    const double connectSeconds =
        Time::IsVirtual() ? std::min<double>(_setup.timeoutSeconds, kVirtualFramePatienceSeconds)
                          : _setup.timeoutSeconds;
    _proof = ProvenConnection::Start(route->socket, route->check, connectSeconds);
  } else {
    Join();
  }
}

Transfer::~Transfer() {
  Close();
}

void Transfer::Configure() {
  // An empty "Expect" keeps curl from asking the server before it sends a body.
  _headers = curl_slist_append(nullptr, "Expect:");
  for (const std::string& header : _setup.headers) {
    _headers = curl_slist_append(_headers, header.c_str());
  }
  // libcurl keeps the pointer and does not copy the list, so `Close` frees it after the handle.
  curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
  curl_easy_setopt(_handle, CURLOPT_URL, _setup.url.c_str());
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals, which would reach the whole process and not just this
  // thread.
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, kBufferSize);
  // `NetworkSystem::Pump` gets from a finished handle back to its transfer through this pointer.
  curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  // Refuses an answer whose stated length is too long before any of it comes; one that states
  // none, or lies, is cut off as it arrives.
  curl_easy_setopt(_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_setup.sizeLimit));
  // The user's proxy cannot reach a server on this machine.
  if (IsLoopback(_setup.url)) curl_easy_setopt(_handle, CURLOPT_PROXY, "");
  if (const LocalRoute* route = RouteFor(_setup.url)) {
    // libcurl connects a socket that it is handed once more, which a local socket refuses; so it
    // makes its own connection, which the proven one takes the place of before the request goes.
    _shortName.emplace(route->socket);
    // The name may lead through a folder descriptor that `_shortName` holds open, so it must last
    // until the handle is gone.
    curl_easy_setopt(_handle, CURLOPT_UNIX_SOCKET_PATH, _shortName->Name().c_str());
    curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    // Each request goes on a connection of its own, proven for it, and left for no other.
    curl_easy_setopt(_handle, CURLOPT_FRESH_CONNECT, 1L);
    // The swapped connection was proven for this request alone, so it must not go back into
    // libcurl's pool.
    curl_easy_setopt(_handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(_handle, CURLOPT_OPENSOCKETFUNCTION, &OnOpenSocket);
    curl_easy_setopt(_handle, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(_handle, CURLOPT_PREREQFUNCTION, &OnConnected);
    curl_easy_setopt(_handle, CURLOPT_PREREQDATA, this);
  }
  if (Time::IsVirtual()) curl_easy_setopt(_handle, CURLOPT_TIMEOUT, kVirtualFramePatienceSeconds);

  if (_setup.isPost) {
    // A null pointer would make libcurl ask a read callback for the body, so an empty upload
    // passes an empty string.
    const char* body = _setup.upload.empty() ? "" : AsText(_setup.upload).data();
    // The size has to be set before the body: the copy is made in the next call, and without a
    // size it would stop at the first zero byte.
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(_setup.upload.size()));
    curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, body);
  } else {
    // Redirects are followed for requests without a body; a POST gets the redirect itself as its
    // answer.
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  }
}

// Null while there is time left. The total time is looked at first, so its message wins when both
// have run out; the stall limit starts afresh with each piece of data.
const char* Transfer::TimeoutError() const {
  if (_deadline.HasPassed()) return "Request timeout";
  if (_stallDeadline.HasPassed()) return "Request timeout: the answer has stalled";
  return nullptr;
}

// The number that `HeldConnection::IsHeld` is asked about: the local port over TCP, or the
// socket's own name on a proven connection.
int Transfer::ConnectionNumber() const {
  if (_proof) return _provenNumber;
  long port = 0;
  curl_easy_getinfo(_handle, CURLINFO_LOCAL_PORT, &port);
  return static_cast<int>(port);
}

int Transfer::Status() const {
  long status = 0;
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

std::size_t Transfer::OnData(char* data, std::size_t, std::size_t length, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  // Written as a subtraction so that the sum cannot overflow; `_received` stays within the limit
  // because of this check. With a limit of 100 and 90 received, a piece of 11 is refused whole,
  // and one of 10 still fits.
  if (length > transfer._setup.sizeLimit - transfer._received) {
    transfer._isOverLimit = true;
    return CURL_WRITEFUNC_ERROR;
  }
  // No exception may pass through libcurl's C code, so it is kept for `Finish`, and the short
  // return value stops the transfer.
  try {
    transfer.Receive(AsBytes({data, length}));
    transfer._stallDeadline = Deadline(WebRequest::kStallSeconds, Clock::Real);
    // A quarter of the shorter limit: when that is 20 seconds, data counts as recent for 5.
    // `TimeOut` uses this to tell a slow answer from a silent one.
    transfer._quietDeadline = Deadline(
        std::min(transfer._setup.timeoutSeconds, WebRequest::kStallSeconds) / 4, Clock::Real);
    return length;
  } catch (const FileError& error) {
    transfer._fileError = std::make_shared<FileError>(error);
    return CURL_WRITEFUNC_ERROR;
  } catch (const std::exception& error) {
    transfer._fileError = std::make_shared<FileError>(error.what());
    return CURL_WRITEFUNC_ERROR;
  }
}

void Transfer::Join() {
  curl_multi_add_handle(_multi, _handle);
  _isJoined = true;
}

void Transfer::Advance() {
  // `Pump` calls this for each transfer every time, so it must do nothing without a proof, after
  // joining, or once closed.
  if (!_proof || _isJoined || !IsOpen()) return;
  switch (_proof->GetState()) {
    case ProvenConnection::State::kUnderWay:
      return;
    case ProvenConnection::State::kProven:
      // From here on the descriptor belongs to this transfer, and `MaySend` or `Close` has to
      // close it.
      _provenSocket = _proof->Take();
      _provenNumber = LocalSocket::NumberOf(_provenSocket, false);
      return Join();
    case ProvenConnection::State::kUnproven:
      return FailUnproven();
    case ProvenConnection::State::kUnreached:
      return Fail(WebResult::kConnectionError, _proof->Error());
  }
}

// A further connection, such as a redirect's, has no proof, and is not made.
int Transfer::OpenSocket(int family, int type, int protocol) {
  // True from the second call on. The flag makes `Finish` report an unproven peer instead of
  // libcurl's general connection error.
  if (std::exchange(_hasOpened, true)) {
    _isUnprovenPeer = true;
    return CURL_SOCKET_BAD;
  }
  // Remembered so that `MaySend` knows which descriptor to replace.
  _curlSocket = ::socket(family, type | SOCK_CLOEXEC, protocol);
  return _curlSocket >= 0 ? _curlSocket : CURL_SOCKET_BAD;
}

// Only the proven connection carries a request, and only one: it takes the place of libcurl's
// own, whose descriptor libcurl then closes with the transfer.
bool Transfer::MaySend() {
  const int proven = std::exchange(_provenSocket, -1);
  const int curlSocket = std::exchange(_curlSocket, -1);
  // dup3 closes libcurl's own connection and puts the proven one under the same descriptor number,
  // so libcurl carries on without noticing. The non-blocking mode comes along with the connection,
  // but close-on-exec does not and is asked for again.
  const bool isTaken = proven >= 0 && curlSocket >= 0 && ::dup3(proven, curlSocket, O_CLOEXEC) >= 0;
  // The copy under libcurl's number keeps the connection open.
  if (proven >= 0) ::close(proven);
  if (!isTaken) _isUnprovenPeer = true;
  return isTaken;
}

void Transfer::Receive(ByteView data) {
  // The text of an error answer goes to the body even for a download, so that it does not end up
  // in the file.
  if (_setup.downloadFile.empty() || Status() >= kFirstErrorStatus) {
    _outcome.body.insert(_outcome.body.end(), data.begin(), data.end());
  } else {
    File().Append(data);
  }

  _received += data.size();
  curl_off_t total = 0;
  curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The length is -1 when the server states none, and progress then stays as it was. With 25 of
  // 100 bytes it is 0.25.
  if (total > 0) _outcome.progress = std::min(1.0f, static_cast<float>(_received) / total);
}

// Made on first use: by the first data, or by `Finish` when a successful answer was empty, so that
// an empty download still commits a file.
FileReplacement& Transfer::File() {
  if (!_file) {
    CreateFolders(std::filesystem::absolute(_setup.downloadFile).parent_path());
    _file.emplace(_setup.downloadFile);
  }
  return *_file;
}

void Transfer::Finish(int curlCode) {
  _outcome.status = Status();
  // The noted causes come before `curlCode`, because a transfer stopped by a callback reports just
  // a general error there.
  if (_isOverLimit || curlCode == CURLE_FILESIZE_EXCEEDED) {
    // Whatever came of it goes at once, since it may be most of the memory.
    Bytes().swap(_outcome.body);
    _outcome.isOverLimit = true;
    return Fail(WebResult::kConnectionError,
                fmt::format("the answer is longer than {} bytes", _setup.sizeLimit));
  }
  if (_fileError) return FailToWrite(_fileError);
  if (_isUnprovenPeer) return FailUnproven();
  if (curlCode != CURLE_OK) {
    return Fail(WebResult::kConnectionError, curl_easy_strerror(static_cast<CURLcode>(curlCode)));
  }
  // To libcurl an answer such as 404 is a complete transfer, so the status needs a test of its
  // own.
  if (_outcome.status >= kFirstErrorStatus) {
    return Fail(WebResult::kHttpError, fmt::format("HTTP {}", _outcome.status));
  }
  try {
    // Commits before success is reported, and before `Close` drops the file.
    if (!_setup.downloadFile.empty()) File().Commit();
  } catch (const FileError& error) {
    return FailToWrite(std::make_shared<FileError>(error));
  }
  _outcome.result = WebResult::kSuccess;
  _outcome.progress = 1;
  Close();
}

void Transfer::FailUnproven() {
  _outcome.isUnprovenPeer = true;
  Fail(WebResult::kConnectionError,
       fmt::format("the program that answered at {} could not show that it is the game's server, "
                   "so nothing was sent to it",
                   _setup.url));
}

void Transfer::FailToWrite(std::shared_ptr<const FileError> error) {
  _outcome.fileError = error;
  Fail(WebResult::kFileError, error->what());
}

void Transfer::TimeOut() {
  // Read before `Fail`, which closes the handle that the status comes from.
  _outcome.status = Status();
  _outcome.isTooSlow = _outcome.status > 0 && !_quietDeadline.HasPassed();
  // Needs a limit to have passed, since a null message cannot become a string; `OnFrame` checks
  // that first.
  Fail(WebResult::kConnectionError, TimeoutError());
}

void Transfer::Fail(WebResult result, std::string error) {
  _outcome.result = result;
  _outcome.error = std::move(error);
  Close();
}

// May be called again, as the destructor does after a finished transfer: the handle is null by
// then. The handle leaves the multi handle before its clean-up, and the headers and the short name
// go after it, because it refers to both.
void Transfer::Close() {
  if (!_handle) return;
  // Stops a worker that is still connecting or waiting for the proof; a socket already taken is
  // closed by the next line, if it has not been handed on.
  if (_proof) _proof->Abandon();
  if (_provenSocket >= 0) ::close(std::exchange(_provenSocket, -1));
  if (_isJoined) curl_multi_remove_handle(_multi, _handle);
  curl_easy_cleanup(std::exchange(_handle, nullptr));
  curl_slist_free_all(_headers);
  _shortName.reset();
  _file.reset();
}

}  // namespace ostrel
