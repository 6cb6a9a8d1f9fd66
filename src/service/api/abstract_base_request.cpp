/*
 * Seals a request, sends it, reads the reply and, for foreground calls, waits for the player's
 * choice when that fails. Prepare or PrepareResend must run before Exchange, since both set the
 * bytes to send and the device id that decrypts the reply. A failure puts the request into the
 * shared waiting list and hands out a callback; the choice that comes back can retry, close or
 * cancel it. Background calls go out once and never ask. Either way ok turns true only after a
 * reply was read without a server error.
 */
#include "service/api/abstract_base_request.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/wait.h"
#include "engine/json/json.h"
#include "engine/os/device.h"
#include "engine/text/format_error.h"
#include "service/api/http_manager.h"
#include "service/api/request_client.h"
#include "service/api/request_signing.h"
#include "service/api/wire_envelope.h"
#include "service/core/crypto_util.h"
#include "service/core/date_time_util.h"
#include "service/core/device_util.h"
#include "service/core/encoding.h"
#include "service/core/guid.h"
#include "service/core/vyn_config.h"
#include "service/core/vyn_service_connecting_delegate.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_player_info.h"
#include "service/user/local_save_version_info.h"

namespace ostrel {
namespace {

using Choice = VynEnum::HttpErrorOperationType;
using Progress = VynServiceConnectingDelegate::DownloadStatus;

// The requests that wait for the player, in the order of their failures and so of their popups.
std::vector<Ref<AbstractBaseRequest>> waitingRequests;

void FillCommonData(RequestCommonData& common) {
  common.appLanguage = Device::SystemLanguage();
  common.osType = VynConfig::GetOsType();
  common.appVersion = DeviceUtil::AppliVersion();
  common.playerId = LocalSavePlayerInfo::Instance().playerId;
  common.deviceId = LocalSaveDeviceInfo::Instance().deviceId;
  common.deviceAdid = Device::UniqueIdentifier();
  common.osVersion = Device::OperatingSystem();
  common.deviceModel = Device::Model();
  common.osLocation = common.appLanguage;
  common.market = VynConfig::GetMarket();
}

// The versions are not sent, but the reply's handler may be about to store new ones.
void ResetVersionInfoIfDamaged() {
  try {
    LocalSaveVersionInfo::Instance();
  } catch (const std::exception& error) {
    LocalSaveVersionInfo::Reset();
    ReportWarning(std::string("the saved versions were reset: ") + error.what());
  }
}

void Sign(RequestCommonData& common, const std::string& apiName) {
  if (!common.playerId.empty()) {
    common.authorization =
        MakeAuthorization(common.playerId, LocalSavePlayerInfo::Instance().commonKey);
  }
  const std::string now = DateTimeUtil::DateTimeTostring(Time::UtcNow(), "yyyy/MM/dd H:mm:ss");
  // The signature covers this id, so the id comes first. It is made from the device, the API name
  // and the time, and a retry keeps it because the same sealed bytes are sent.
  common.requestId = CryptoUtil::Sha256(AsBytes(common.deviceId + apiName + now));
  if (const std::string& sessionKey = HttpManager::instance().sessionKey; !sessionKey.empty()) {
    common.signature = MakeSignature(apiName, common.requestId, sessionKey);
  }
}

}  // namespace

std::string AbstractBaseRequest::GetURL() const {
  return HttpManager::instance().GetBaseUrl();
}

void AbstractBaseRequest::Prepare(RequestCommonData& common, std::string_view bodyJson) {
  FillCommonData(common);
  ResetVersionInfoIfDamaged();
  // Overrides come before Sign, so that the id, authorization and signature are made from the
  // final values. The same goes for the device id kept below, which must be the one the body is
  // encrypted with.
  OverrideCommonData();
  Sign(common, GetApiName());

  _deviceId = common.deviceId;
  EncryptPostData envelope = SetCustomPostCommonData();
  envelope.d = ToBase64(HttpManager::EncryptData(AsBytes(bodyJson), _deviceId));
  _encryptedPostBytesData = ToBytes(WireEnvelope::Seal(ToJson(envelope)));
  if (onSealed) onSealed(_encryptedPostBytesData);
}

void AbstractBaseRequest::PrepareResend(Bytes sentBytes) {
  // The old bytes keep their request id and signature, so nothing is signed anew. Only the device
  // id is needed again, for decrypting the reply.
  _deviceId = LocalSaveDeviceInfo::Instance().deviceId;
  _encryptedPostBytesData = std::move(sentBytes);
}

std::string AbstractBaseRequest::CreateMaskData() {
  guid = NewCompactGuid();
  return ToBase64(CryptoUtil::RSAEncrypt(AsBytes(guid), HttpManager::instance().xmlPublicKey));
}

Task<> AbstractBaseRequest::Exchange() {
  ok = false;
  return IsBackgroundApi() ? ExchangeInBackground() : ExchangeInForeground();
}

Task<> AbstractBaseRequest::ExchangeInForeground() {
  VynServiceErrorDelegate::SetApiErrorOperationDelegate(&AnswerLatestFailure);
  do {
    VynServiceConnectingDelegate::Invoke(Progress::API_REQUEST_SEND);
    co_await SendOnce();
    VynServiceConnectingDelegate::Invoke(Progress::API_REQUEST_END);

    _isAnswerRead = !_req->IsNetworkError() && ReadReply(/*needsServerTime=*/true);
    // A reply that fails Validation with code 0 asks the player nothing: the loop ends and ok
    // stays false.
    if (!_isAnswerRead || GetResultCommon().r > 0) ReportFailure();
    co_await WaitUntil([this] { return !_waitResolveError; });
    // The player's answer takes effect here: CLOSE throws RequestRefused, GO_TITLE ends in the
    // cancel check, RETRY runs the loop again with the same bytes, and another choice leaves it
    // with ok false.
    if (_isRefusalClosed) throw RequestRefused();
    _cancelTokenSource.Token().ThrowIfCancelled();
  } while (std::exchange(_isSendDue, false));

  if (!_isAnswerRead || _serverError) co_return;
  HttpManager::ApiSuccessCommonDataAction(GetResultCommon());
  OnReceiveData();
  // Set last, so an exception from either handler above leaves it false.
  ok = true;
}

Task<> AbstractBaseRequest::ExchangeInBackground() {
  co_await SendOnce();
  if (_req->IsNetworkError() || !ReadReply(/*needsServerTime=*/false)) {
    // Hands on the JSON text null as the body, where ReadReply's own cleanup passes no body at
    // all.
    const std::string emptyBody = "null";
    StoreResponse({}, &emptyBody);
    co_return;
  }
  ok = !_serverError;
}

Task<> AbstractBaseRequest::SendOnce() {
  _serverError = false;
  _req = HttpManager::instance().CreateWebRequestClient(GetURL() + "/" + GetApiName(),
                                                        VynEnum::HttpRequestType::POST);
  _req->AddHttpHeader();
  _req->PrepareWebRequest(_encryptedPostBytesData);
  _resultData = co_await _req->ExecuteRequestToGetTask();
  _req->Dispose();
}

bool AbstractBaseRequest::ReadReply(bool needsServerTime) {
  _unreadableReason.clear();
  try {
    DecodeReply();
    const ResponseCommonData& common = GetResultCommon();
    // The time is checked only for foreground calls and only when the code is not an error, so a
    // refusal without a time still shows as a refusal.
    if (needsServerTime && common.r <= 0 && !ParseDate(common.t, DateTimeUtil::kWireFormat)) {
      throw FormatError("the answer's time is unreadable: " + common.t);
    }
    return true;
  } catch (const std::runtime_error& error) {
    // Whatever part of it was read is no answer: nothing of it may reach the caller.
    _unreadableReason = error.what();
    _originalBodyJson.clear();
    StoreResponse({}, nullptr);
    _serverError = false;
    return false;
  }
}

void AbstractBaseRequest::DecodeReply() {
  _originalBodyJson.clear();
  const auto envelope = FromJson<EncryptBaseResponseData>(WireEnvelope::Open(AsText(_resultData)));
  const bool hasBody = envelope.d && !envelope.d->empty();
  if (hasBody) {
    _originalBodyJson = AsText(HttpManager::DecryptData(FromBase64(*envelope.d), _deviceId));
  }
  // Storing must come before the check, which reads the result code of the stored reply. A missing
  // and an empty body are both passed on as a null pointer.
  StoreResponse(envelope.c, hasBody ? &_originalBodyJson : nullptr);
  AssertServerLogicErrors();
}

void AbstractBaseRequest::AssertServerLogicErrors() {
  _serverError = GetResultCommon().r > 0 || !Validation();
}

void AbstractBaseRequest::ReportFailure() {
  // Waiting starts before the failure is reported, so an answer given during the report is not
  // lost.
  auto answer = BeginWaitingForChoice();
  if (_req->IsNetworkError()) {
    HttpManager::instance().NetworkErrorAction(*_req, std::move(answer));
  } else if (!_isAnswerRead) {
    // Bytes that are no answer came whole or spoilt on their way: to the player that is a failed
    // connection, and sending again is safe, since the server answers a resend as it did the first.
    VynServiceErrorDelegate::InvokeApiErrorDelegate({.isNetworkError = true,
                                                     .webRequest = _req->webRequest,
                                                     .errorMessage = _unreadableReason,
                                                     .answer = std::move(answer)});
  } else {
    VynServiceErrorDelegate::InvokeApiErrorDelegate({.webRequest = _req->webRequest,
                                                     .resultCode = GetResultCommon().r,
                                                     .errorMessage = GetResultCommon().ed,
                                                     .answer = std::move(answer)});
  }
}

VynServiceErrorDelegate::ApiErrorOperationDelegate AbstractBaseRequest::BeginWaitingForChoice() {
  _waitResolveError = true;
  waitingRequests.emplace_back(this);
  // The callback carries the number of its failure. If failure 1 was retried and failure 2 now
  // waits, a late answer to 1 no longer matches and is dropped; so is one for a request that is
  // gone.
  return [request = Ref<AbstractBaseRequest>(this), failure = ++_failureCount](Choice choice) {
    if (request && request->_failureCount == failure) request->ErrorOperationCallBack(choice);
  };
}

void AbstractBaseRequest::StopWaitingForChoice() {
  _waitResolveError = false;
  std::erase(waitingRequests, Ref<AbstractBaseRequest>(this));
}

void AbstractBaseRequest::ErrorOperationCallBack(Choice operationType) {
  if (!_waitResolveError) return;
  if (operationType == Choice::RETRY) return Retry();
  _isRefusalClosed = operationType == Choice::CLOSE;
  if (operationType == Choice::GO_TITLE) _cancelTokenSource.Cancel();
  StopWaitingForChoice();
}

void AbstractBaseRequest::Retry() {
  if (!_waitResolveError) return;
  _isSendDue = true;
  StopWaitingForChoice();
}

void AbstractBaseRequest::AnswerLatestFailure(Choice operationType) {
  // Requests that are gone are dropped first, so the choice reaches the newest one still waiting;
  // with none left it has no effect.
  std::erase_if(waitingRequests, [](const auto& request) { return !request; });
  if (!waitingRequests.empty()) waitingRequests.back()->ErrorOperationCallBack(operationType);
}

void AbstractBaseRequest::CancelWaitingRequests() {
  // The list is moved out first, because a callback erases from waitingRequests, which would break
  // a loop running over it.
  for (const auto& request : std::exchange(waitingRequests, {})) {
    if (request) request->ErrorOperationCallBack(Choice::GO_TITLE);
  }
}

// True means only that the work was not closed with RequestRefused; a request that ended with ok
// false gives true as well. Other exceptions pass through.
Task<bool> UnlessRefused(Task<> work) {
  try {
    co_await work;
  } catch (const RequestRefused&) {
    co_return false;
  }
  co_return true;
}

}  // namespace ostrel
