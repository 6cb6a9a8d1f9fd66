// The base of the game's requests. One is declared by its endpoint and, when it has keys of its own
// to store, a handler. By the time that `Post` returns, the stores hold the new state:
//
//   const auto answer = co_await PostRequest<TalkListRequest>({.talkRoomId = roomId});
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "data/api/answer_merge.h"
#include "data/api/endpoint.h"
#include "service/api/base_request.h"

namespace ostrel {

template <const auto& kEndpoint>
using EndpointBody = typename std::remove_cvref_t<decltype(kEndpoint)>::Body;
template <const auto& kEndpoint>
using EndpointAnswer = typename std::remove_cvref_t<decltype(kEndpoint)>::Answer;

// Gives one of the service layer's request bases an endpoint. It merges nothing.
template <const auto& kEndpoint, template <class, class> class Base>
class EndpointRequest : public Base<EndpointBody<kEndpoint>, EndpointAnswer<kEndpoint>> {
 public:
  using Body = EndpointBody<kEndpoint>;
  using Answer = EndpointAnswer<kEndpoint>;

  std::string GetApiName() const override { return std::string(kEndpoint.path); }
};

template <const auto& kEndpoint>
class BaseAppliStandardRequest : public EndpointRequest<kEndpoint, BaseStandardRequest> {
 protected:
  // Runs after the common keys have been merged. A reply without a body counts as an empty answer.
  virtual void OnAppliReceiveData(const EndpointAnswer<kEndpoint>&) {}

  void OnReceiveData() override {
    if (AnswerMerge::IsForAnotherPlayer(this->requestBody)) return;
    EndpointAnswer<kEndpoint> empty;
    auto& answer = this->GetResultBody() ? *this->GetResultBody() : empty;
    AnswerMerge::Receive(answer, this->GetResultCommon().t, this->GetApiName());
    OnAppliReceiveData(answer);
  }
};

// For a caller that wants only the answer. To read `ok` or the result code, keep the request.
template <class Request>
Task<std::shared_ptr<typename Request::Answer>> PostRequest(typename Request::Body body = {}) {
  const auto request = std::make_shared<Request>();
  request->requestBody = std::move(body);
  return request->Post();
}

// For a caller that wants only to know whether the server took it: the answer of many endpoints
// carries the common keys alone, and then has no body to test.
template <class Request>
Task<bool> PostRequestOk(typename Request::Body body = {}) {
  const auto request = std::make_shared<Request>();
  request->requestBody = std::move(body);
  co_await request->Post();
  co_return request->ok;
}

}  // namespace ostrel
