// The common blocks and envelopes that every request and reply carries.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/json/record.h"

namespace ostrel {

struct BaseRequestCommonData {
  std::string appLanguage;
  std::string osType;
  std::string appVersion;
  std::string playerId;
  std::string deviceId;
  std::string deviceAdid;
  std::string osVersion;
  std::string deviceModel;
  std::string osLocation;
  std::string market;
  // These two always travel empty.
  std::string resourceVersion;
  std::string masterVersion;
  OSTREL_FIELDS(BaseRequestCommonData, appLanguage, osType, appVersion, playerId, deviceId,
                deviceAdid, osVersion, deviceModel, osLocation, market, resourceVersion,
                masterVersion)
};

struct RequestCommonData : BaseRequestCommonData {
  // The request's GUID under the server's public key; only in user-authentication requests.
  std::string maskData;
  std::string authorization;
  std::string requestId;
  std::string signature;
  OSTREL_DERIVED_FIELDS(RequestCommonData, BaseRequestCommonData, maskData, authorization,
                        requestId, signature)
};

struct BasePostBody {
  OSTREL_FIELDS(BasePostBody)
};

// What one send was made from. It does not travel as such.
template <class TRequestBody>
struct BasePostData {
  RequestCommonData c;
  TRequestBody d;
};

struct EncryptPostData {
  RequestCommonData c;
  // The body's JSON, encrypted under the device id, in Base64.
  std::string d;
  OSTREL_FIELDS(EncryptPostData, c, d)
};

struct ResponseCommonData {
  // The result code: 1 or more is an error.
  int r = 0;
  // The common key and the session key, masked, when the request hands one out.
  std::string authorizationKey;
  std::string sessionKey;
  std::string signature;
  // The error's text.
  std::string ed;
  // The server's universal time.
  std::string t;
  OSTREL_FIELDS(ResponseCommonData, r, authorizationKey, sessionKey, signature, ed, t)
};

struct BaseResponseBody {
  OSTREL_FIELDS(BaseResponseBody)
};

// A decoded reply. `d` is null when it had no body.
template <class TResponseBody>
struct BaseResponseData {
  ResponseCommonData c;
  std::shared_ptr<TResponseBody> d;
};

struct EncryptBaseResponseData {
  ResponseCommonData c;
  std::optional<std::string> d;
  OSTREL_FIELDS(EncryptBaseResponseData, c, d)
};

}  // namespace ostrel
