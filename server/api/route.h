// Ties an endpoint to its handler. A file in server/endpoints/ lists its own, and no other file
// needs to know:
//
//   DeckUpdateResponse UpdateDeck(Call& call, const DeckUpdatePostData& body) { ... }
//
//   const Route kRoutes[] = {{kDeckUpdateEndpoint, UpdateDeck}};
//
// A handler fills only the answer's own keys. The common ones follow by themselves from the rows of
// the player that it has changed, and from the rewards that it has granted.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/api/endpoint.h"
#include "engine/json/json.h"
#include "server/api/call.h"
#include "server/api/common_keys.h"

namespace ostrel::server {

enum class Access {
  kSession,  // Needs the player's authorization and the session's signature.
  kPlayer,   // Needs the authorization only.
  kAnyone,
};

class Route {
 public:
  template <class Body, class Answer>
  Route(const Endpoint<Body, Answer>& endpoint, Answer (*handler)(Call&, const Body&),
        Access access = Access::kSession)
      : access(access), handle([handler](Call& call, std::string_view bodyJson) {
          Body body;
          ReadBody(bodyJson, JsonTypeOf<Body>(), &body);
          Answer answer = handler(call, body);
          if constexpr (std::derived_from<Answer, BaseAppliResponse>) AddChangedRows(call, answer);
          return ToJson(answer);
        }) {
    Register(endpoint.path);
  }
  Route(const Route&) = delete;
  Route& operator=(const Route&) = delete;

  // Null for a path that no handler serves.
  static const Route* Find(std::string_view path);
  // Every path that a handler serves, in order.
  static std::vector<std::string_view> Paths();

  const Access access;
  // From the body's JSON to the answer's.
  const std::function<std::string(Call&, std::string_view)> handle;

 private:
  static void ReadBody(std::string_view json, const JsonType& type, void* body);
  void Register(std::string_view path) const;
};

}  // namespace ostrel::server
