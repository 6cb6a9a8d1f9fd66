// One HTTP exchange, carried on while the frames run:
//
//   const auto request = WebRequest::Get(url);
//   co_await request->Send();
//   if (request->Result() != WebResult::kSuccess) ...
//
// On the virtual clock a frame waits for the transfers under way, so each takes exactly one frame.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/task.h"

namespace ostrel {

enum class WebResult {
  kInProgress,
  kSuccess,
  kConnectionError,  // Time-outs and aborts too.
  kHttpError,        // A status of 400 or more.
  kFileError,        // The answer could not be written to its file.
};

class FileError;
class Transfer;

class WebRequest : public Object {
 public:
  // Far more than any answer of the game's servers, and little beside the machine's memory.
  static constexpr std::size_t kDefaultSizeLimit = std::size_t{16} << 20;
  // Every exchange ends within its time: one that is asked for more, or for none, has these.
  static constexpr double kDefaultTimeoutSeconds = 60;
  static constexpr double kLongestTimeoutSeconds = 600;
  // However long its whole time, an exchange that has received nothing for this long has failed.
  static constexpr double kStallSeconds = 20;

  struct Setup {
    std::string url;
    bool isPost = false;
    std::vector<std::string> headers;
    Bytes upload;
    std::filesystem::path downloadFile;
    double timeoutSeconds = kDefaultTimeoutSeconds;
    std::size_t sizeLimit = kDefaultSizeLimit;
  };

  struct Outcome {
    WebResult result = WebResult::kInProgress;
    int status = 0;
    std::string error;
    // Why the answer could not be written, when that was the error.
    std::shared_ptr<const FileError> fileError;
    float progress = 0;
    Bytes body;
    // The connection led to a program that could not show that it was the server looked for.
    bool isUnprovenPeer = false;
    // The answer ran past the size limit, and was cut there.
    bool isOverLimit = false;
    // The server answered, and its answer went on coming, too slowly to end in the exchange's
    // time: a lost connection would have stalled instead.
    bool isTooSlow = false;
  };

  // Whether a new connection leads to the server looked for; it may speak on `socket` before the
  // request. It runs on a worker, which it may keep while it waits, and the frames run on
  // meanwhile. False ends the exchange before a byte of the request has gone.
  using PeerCheck = std::function<bool(int socket)>;
  // From now on every exchange with `origin` (such as "http://localhost") goes over the Unix
  // socket at `socket`, whatever the path's length, each on a connection of its own that `check`
  // has passed; nothing for that origin goes over the network. An empty origin routes none.
  static void RouteThrough(std::string origin, std::filesystem::path socket, PeerCheck check);

  // Only http and https addresses work, and certificates are verified.
  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url);

  explicit WebRequest(Setup setup);
  ~WebRequest() override;

  void SetHeader(std::string_view name, std::string_view value);
  void SetUpload(Bytes body) { _setup.upload = std::move(body); }
  // For the whole exchange. 0 or less is the default, and no time is longer than the longest.
  void SetTimeout(double seconds);
  // Streams the answer into `file`, making its folder. The file appears only whole and on success.
  void SetDownloadFile(std::filesystem::path file) { _setup.downloadFile = std::move(file); }
  // An answer that would grow past this many bytes is cut off there, as a connection error, and
  // leaves neither its bytes nor its file behind.
  void SetSizeLimit(std::size_t bytes) { _setup.sizeLimit = bytes; }

  // Ends in a later frame, and not with an error for a failed exchange: ask `Result`. A cancelled
  // token aborts the exchange and cancels the task. A request is sent once.
  Task<> Send(CancellationToken token = {});
  // The request is done at once, with a connection error.
  void Abort();

  // The processor time that the main thread has spent, on the virtual clock, waiting for answers
  // that a game on the real clock takes in a later frame. It only grows.
  static double VirtualWaitMilliseconds();

  const std::string& Url() const { return _setup.url; }
  bool IsDone() const { return _outcome.result != WebResult::kInProgress; }
  WebResult Result() const { return _outcome.result; }
  // 0 when none came.
  int Status() const { return _outcome.status; }
  const std::string& Error() const { return _outcome.error; }
  bool IsUnprovenPeer() const { return _outcome.isUnprovenPeer; }
  bool IsOverLimit() const { return _outcome.isOverLimit; }
  bool IsTooSlow() const { return _outcome.isTooSlow; }
  const std::shared_ptr<const FileError>& FileFailure() const { return _outcome.fileError; }
  // From 0 to 1; it stays 0 while the length is unknown.
  float Progress() const { return _outcome.progress; }
  const Bytes& Body() const { return _outcome.body; }
  std::string_view Text() const { return AsText(_outcome.body); }

 private:
  Setup _setup;
  Outcome _outcome;
  std::weak_ptr<Transfer> _transfer;
  bool _isSent = false;
};

}  // namespace ostrel
