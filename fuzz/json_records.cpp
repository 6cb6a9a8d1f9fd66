// The largest of the answers. Whatever can be read must come back the same after being written.
#include "data/api/endpoints/account_endpoints.h"
#include "engine/json/json.h"
#include "fuzz/target.h"

namespace ostrel {

OSTREL_FUZZ(input) {
  const std::string written = ToJson(FromJson<UserInfoResponseData>(AsText(input)));
  std::string again;
  MayRefuse([&] { again = ToJson(FromJson<UserInfoResponseData>(written)); });
  Insist(again == written, "a record changed on its way through JSON");
}

}  // namespace ostrel
