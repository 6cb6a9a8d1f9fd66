#include "server/api/key_masking.h"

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
