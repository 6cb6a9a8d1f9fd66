// The two proofs in a request's common block: the client makes them and the server checks them.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

std::string MakeAuthorization(std::string_view playerId, std::string_view commonKey);
std::string MakeSignature(std::string_view apiName, std::string_view requestId,
                          std::string_view sessionKey);

}  // namespace ostrel
