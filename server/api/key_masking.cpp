#include "server/api/key_masking.h"

#include <utility>

#include "server/api/call.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"
#include "service/core/guid.h"

namespace ostrel::server {
namespace {

std::string MaskForCaller(const Call& call, Bytes key) {
  Require(!call.guid.empty(), "maskData is missing or unreadable", ResultCode::kBadAuthorization);
  return ToBase64(CryptoUtil::Xor(key, AsBytes(call.guid)));
}

}  // namespace

void HandOutKeyOfNewDevice(Call& call, Player& player) {
  Credentials& keys = player.Keys();
  // A transfer that was never followed up hands its key to nobody.
  keys.nextCommonKey = NewCompactGuid();
  call.reply.authorizationKey = MaskForCaller(call, ToBytes(keys.nextCommonKey));
}

void UseKeyOfNewDevice(Player& player) {
  Credentials& keys = player.Keys();
  std::vector<std::string>& former = keys.formerCommonKeys;
  former.push_back(std::exchange(keys.commonKey, std::exchange(keys.nextCommonKey, {})));
  if (former.size() > Credentials::kMostFormerKeys)
    former.erase(former.begin(), former.end() - Credentials::kMostFormerKeys);
  keys.sessionKey.clear();
}

void HandOutCommonKey(Call& call, Player& player) {
  call.reply.authorizationKey = MaskForCaller(call, ToBytes(player.Keys().commonKey));
}

void HandOutNewSessionKey(Call& call, Player& player) {
  Credentials& keys = player.Keys();
  keys.sessionKey = NewCompactGuid();
  Bytes key = ToBytes(keys.sessionKey);
  call.reply.sessionKey = MaskForCaller(call, CryptoUtil::Xor(key, AsBytes(keys.commonKey)));
}

}  // namespace ostrel::server
