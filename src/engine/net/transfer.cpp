#include "engine/net/transfer.h"

#include <algorithm>
#include <new>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

namespace ostrel {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 8;
constexpr long kBufferSize = 256 * 1024;
// A virtual frame waits in real time, so a peer that never answers must not hold it for good.
constexpr long kVirtualFramePatienceSeconds = 60;

int OnSocket(void* transfer, curl_socket_t socket, curlsocktype) {
  static_cast<Transfer*>(transfer)->NoteSocket(socket);
  return CURL_SOCKOPT_OK;
}

int OnConnected(void* transfer, char*, char*, int port, int) {
  return static_cast<Transfer*>(transfer)->MaySend(port) ? CURL_PREREQFUNC_OK
                                                         : CURL_PREREQFUNC_ABORT;
}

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
      _stallDeadline(WebRequest::kStallSeconds, Clock::Real) {
  if (!_handle) throw std::bad_alloc();
  Configure();
  curl_multi_add_handle(_multi, _handle);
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
  curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
  curl_easy_setopt(_handle, CURLOPT_URL, _setup.url.c_str());
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, kBufferSize);
  curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  // Refuses an answer whose stated length is too long before any of it comes; one that states
  // none, or lies, is cut off as it arrives.
  curl_easy_setopt(_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_setup.sizeLimit));
  // The user's proxy cannot reach a server on this machine.
  if (IsLoopback(_setup.url)) curl_easy_setopt(_handle, CURLOPT_PROXY, "");
  if (PeerCheckFor(_setup.url)) {
    curl_easy_setopt(_handle, CURLOPT_SOCKOPTFUNCTION, &OnSocket);
    curl_easy_setopt(_handle, CURLOPT_SOCKOPTDATA, this);
    curl_easy_setopt(_handle, CURLOPT_PREREQFUNCTION, &OnConnected);
    curl_easy_setopt(_handle, CURLOPT_PREREQDATA, this);
  }
  if (Time::IsVirtual()) curl_easy_setopt(_handle, CURLOPT_TIMEOUT, kVirtualFramePatienceSeconds);

  if (_setup.isPost) {
    const char* body = _setup.upload.empty() ? "" : AsText(_setup.upload).data();
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(_setup.upload.size()));
    curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, body);
  } else {
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  }
}

const char* Transfer::TimeoutError() const {
  if (_deadline.HasPassed()) return "Request timeout";
  if (_stallDeadline.HasPassed()) return "Request timeout: the answer has stalled";
  return nullptr;
}

int Transfer::LocalPort() const {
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
  if (length > transfer._setup.sizeLimit - transfer._received) {
    transfer._isOverLimit = true;
    return CURL_WRITEFUNC_ERROR;
  }
  try {
    transfer.Receive(AsBytes({data, length}));
    transfer._stallDeadline = Deadline(WebRequest::kStallSeconds, Clock::Real);
    return length;
  } catch (const FileError& error) {
    transfer._fileError = std::make_shared<FileError>(error);
    return CURL_WRITEFUNC_ERROR;
  } catch (const std::exception& error) {
    transfer._fileError = std::make_shared<FileError>(error.what());
    return CURL_WRITEFUNC_ERROR;
  }
}

// Only a new connection can be checked, and the server keeps none open after its answer.
bool Transfer::MaySend(int port) {
  const WebRequest::PeerCheck* check = PeerCheckFor(_setup.url);
  const int socket = std::exchange(_newSocket, -1);
  if (check && socket >= 0 && (*check)(socket, port)) return true;
  _isUnprovenPeer = true;
  return false;
}

void Transfer::Receive(ByteView data) {
  if (_setup.downloadFile.empty() || Status() >= kFirstErrorStatus) {
    _outcome.body.insert(_outcome.body.end(), data.begin(), data.end());
  } else {
    File().Append(data);
  }

  _received += data.size();
  curl_off_t total = 0;
  curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  if (total > 0) _outcome.progress = std::min(1.0f, static_cast<float>(_received) / total);
}

FileReplacement& Transfer::File() {
  if (!_file) {
    CreateFolders(std::filesystem::absolute(_setup.downloadFile).parent_path());
    _file.emplace(_setup.downloadFile);
  }
  return *_file;
}

void Transfer::Finish(int curlCode) {
  _outcome.status = Status();
  if (_isOverLimit || curlCode == CURLE_FILESIZE_EXCEEDED) {
    // Whatever came of it goes at once, since it may be most of the memory.
    Bytes().swap(_outcome.body);
    _outcome.isOverLimit = true;
    return Fail(WebResult::kConnectionError,
                fmt::format("the answer is longer than {} bytes", _setup.sizeLimit));
  }
  if (_fileError) return FailToWrite(_fileError);
  if (_isUnprovenPeer) {
    _outcome.isUnprovenPeer = true;
    return Fail(WebResult::kConnectionError,
                fmt::format("the program that answered at {} could not show that it is the "
                            "game's server, so nothing was sent to it",
                            _setup.url));
  }
  if (curlCode != CURLE_OK) {
    return Fail(WebResult::kConnectionError, curl_easy_strerror(static_cast<CURLcode>(curlCode)));
  }
  if (_outcome.status >= kFirstErrorStatus) {
    return Fail(WebResult::kHttpError, fmt::format("HTTP {}", _outcome.status));
  }
  try {
    if (!_setup.downloadFile.empty()) File().Commit();
  } catch (const FileError& error) {
    return FailToWrite(std::make_shared<FileError>(error));
  }
  _outcome.result = WebResult::kSuccess;
  _outcome.progress = 1;
  Close();
}

void Transfer::FailToWrite(std::shared_ptr<const FileError> error) {
  _outcome.fileError = error;
  Fail(WebResult::kFileError, error->what());
}

void Transfer::Fail(WebResult result, std::string error) {
  _outcome.result = result;
  _outcome.error = std::move(error);
  Close();
}

void Transfer::Close() {
  if (!_handle) return;
  curl_multi_remove_handle(_multi, _handle);
  curl_easy_cleanup(std::exchange(_handle, nullptr));
  curl_slist_free_all(_headers);
  _file.reset();
}

}  // namespace ostrel
