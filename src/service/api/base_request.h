// The bases of the requests to the game server. A request is made, filled and posted once:
//
//   const auto request = std::make_shared<DeckUpdateRequest>();
//   request->requestBody.deckNo = 1;
//   const auto answer = co_await request->Post();
#pragma once

#include <memory>
#include <string>

#include "engine/json/json.h"
#include "service/api/abstract_base_request.h"
#include "service/api/api_records.h"

namespace ostrel {

template <class TRequestBody, class TResponseBody>
class BaseRequest : public AbstractBaseRequest {
 public:
  // Yields the reply's body: null when the reply has none, and an empty one for the text "null".
  //
  // A failure is reported, and the request waits for the player's choice. After IGNORE_ERROR it
  // yields with `ok` false; after CLOSE it throws `RequestRefused`, and after GO_TITLE it is
  // cancelled (abstract_base_request.h lists the endings, and what a caller holds meanwhile). A
  // reply that cannot be decoded fails as a lost connection does. A background request never
  // waits, and yields an empty body after a network failure or an unreadable reply.
  Task<std::shared_ptr<TResponseBody>> Post() {
    postData = {.d = requestBody};
    Prepare(postData.c, ToJson(postData.d));
    co_await Exchange();
    co_return _response.d;
  }

  // Sends again what an earlier request of this endpoint sent (`onSealed`), and ends as `Post`.
  Task<std::shared_ptr<TResponseBody>> Resend(Bytes sentBytes) {
    postData = {.d = requestBody};
    PrepareResend(std::move(sentBytes));
    co_await Exchange();
    co_return _response.d;
  }

  const std::shared_ptr<TResponseBody>& GetResultBody() const { return _response.d; }
  const ResponseCommonData& GetResultCommon() const final { return _response.c; }

  TRequestBody requestBody;
  BasePostData<TRequestBody> postData;

 private:
  void StoreResponse(const ResponseCommonData& common, const std::string* bodyJson) final {
    _response = {.c = common};
    if (bodyJson) FromJsonInto(*bodyJson, _response.d);
  }

  BaseResponseData<TResponseBody> _response;
};

template <class TRequestBody, class TResponseBody>
class BaseStandardRequest : public BaseRequest<TRequestBody, TResponseBody> {
 protected:
  EncryptPostData SetCustomPostCommonData() override { return {.c = this->postData.c}; }
};

// For the requests whose reply hands out a key, masked with this request's `guid`.
template <class TRequestBody, class TResponseBody>
class BaseUserAuthRequest : public BaseRequest<TRequestBody, TResponseBody> {
 protected:
  EncryptPostData SetCustomPostCommonData() override {
    this->postData.c.maskData = this->CreateMaskData();
    return {.c = this->postData.c};
  }
};

}  // namespace ostrel
