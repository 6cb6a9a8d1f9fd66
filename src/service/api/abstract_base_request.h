// All of a request that does not depend on the types of its bodies: signing, sending, decoding, and
// waiting for the player after a failure. Requests derive from the templates in base_request.h.
//
// How a request ends, as its caller sees it:
//   an answer                    `Post` returns, `ok` true;
//   a refusal that shows nothing `Post` returns, `ok` false, and the body may be null;
//   a refusal whose popup the    `Post` throws `RequestRefused`: nothing more of that request
//   player closed                happens, nor of the work that waited on it, unless it asks;
//   leaving for the title        `Post` throws `Cancelled`, as does a cancelled token.
// A lost connection, and an answer that cannot be read, wait for the player's retry, and then end
// in one of these ways. Whatever a
// caller holds for the wait (a flag, a touch mask, paused banners, a spinner, a mark changed ahead
// of the answer) it holds with a guard of engine/core/scoped.h, never by undoing it on the line
// after the await: the guard's scope is left on every ending, the line is reached on two of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/task.h"
#include "service/api/api_records.h"
#include "service/core/vyn_enum.h"
#include "service/core/vyn_service_error_delegate.h"

namespace ostrel {

class AppliWebRequestClient;

// The player has closed the popup of a refusal and stays where they are. The popup has told why.
class RequestRefused : public Cancelled {
 public:
  RequestRefused() : Cancelled("the player closed the refusal") {}
};

// For work that has to go on after a refusal whose popup the player closed, as a result page or a
// tutorial's step does: yields `fallback` where the work would have ended with `RequestRefused`.
template <class T>
Task<T> UnlessRefused(Task<T> work, T fallback = T{}) {
  try {
    co_return co_await work;
  } catch (const RequestRefused&) {
    co_return fallback;
  }
}

// The same for work that yields nothing: false after such a refusal.
Task<bool> UnlessRefused(Task<> work);

class AbstractBaseRequest : public Object {
 public:
  // Ends every request that waits for the player's choice as if the choice were GO_TITLE, which
  // cancels them: the game is leaving for the title.
  static void CancelWaitingRequests();

  // The endpoint's path, such as "user/info".
  virtual std::string GetApiName() const = 0;
  // A background request reports nothing, never waits for the player and merges nothing.
  virtual bool IsBackgroundApi() const { return false; }

  std::string GetURL() const;
  // Empty when the last reply had no body.
  const std::string& GetOriginalBodyJson() const { return _originalBodyJson; }

  // Hears the bytes that every exchange of this request sends, once they are made and before the
  // first goes out: for a caller that must be able to send them again after a kill.
  std::function<void(ByteView)> onSealed;

  // Both do nothing unless the request waits for the player's choice.
  void ErrorOperationCallBack(VynEnum::HttpErrorOperationType operationType);
  void Retry();

  // Whether the request has finished without an error.
  bool ok = false;
  // What the server masks the keys of its reply with; user-authentication requests only.
  std::string guid;

 protected:
  // Runs after a successful foreground reply, before `Post` returns.
  virtual void OnReceiveData() {}
  virtual void OverrideCommonData() {}
  virtual EncryptPostData SetCustomPostCommonData() = 0;
  // A reply that fails this counts as a server error.
  virtual bool Validation() const { return true; }

  // Fills and signs `common`, and makes the bytes that every exchange of this request sends.
  void Prepare(RequestCommonData& common, std::string_view bodyJson);
  // Takes the bytes that an earlier request of the same endpoint sent, in this run or one before,
  // in place of new ones: the server answers such a resend with its first answer, or takes it now
  // if it never came.
  void PrepareResend(Bytes sentBytes);
  Task<> Exchange();
  // Makes a new `guid`, and returns it encrypted for the server.
  std::string CreateMaskData();

 private:
  // `bodyJson` is null when the reply has no body.
  virtual void StoreResponse(const ResponseCommonData& common, const std::string* bodyJson) = 0;
  virtual const ResponseCommonData& GetResultCommon() const = 0;

  static void AnswerLatestFailure(VynEnum::HttpErrorOperationType operationType);

  Task<> ExchangeInForeground();
  Task<> ExchangeInBackground();
  Task<> SendOnce();
  // Decodes the reply; false, and an empty response, when it cannot be read. A foreground answer
  // has to carry the server's time as well.
  bool ReadReply(bool needsServerTime);
  void DecodeReply();
  void AssertServerLogicErrors();
  void ReportFailure();
  VynServiceErrorDelegate::ApiErrorOperationDelegate BeginWaitingForChoice();
  void StopWaitingForChoice();

  std::string _deviceId;
  Bytes _encryptedPostBytesData;
  Bytes _resultData;
  std::string _originalBodyJson;
  std::shared_ptr<AppliWebRequestClient> _req;
  CancellationSource _cancelTokenSource;
  int _failureCount = 0;
  std::string _unreadableReason;
  bool _isAnswerRead = false;
  bool _serverError = false;
  bool _waitResolveError = false;
  bool _isSendDue = false;
  bool _isRefusalClosed = false;
};

}  // namespace ostrel
