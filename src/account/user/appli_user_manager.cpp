/*
 * Registers a player with the server, unmasks the keys in its answers, and keeps the common key in
 * the saves and the session key in HttpManager. Register passes its answer to SetRegisterInfo,
 * which saves the player's id and common key. CrateSession depends on that saved key, so
 * registration has to come first.
 */
#include "account/user/appli_user_manager.h"

#include <optional>

#include "data/api/requests/account_requests.h"
#include "data/saves/local_save_user.h"
#include "service/api/http_manager.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"
#include "service/core/string_util.h"
#include "service/user/local_save_player_info.h"

namespace ostrel {
namespace {

// XOR undoes itself, so applying a mask again removes it: 0x5A masked with 0x0F is 0x55, and 0x55
// with 0x0F is 0x5A again. Text that is not Base64 throws Base64Error.
std::string Unmask(std::string_view base64, std::initializer_list<std::string_view> masks) {
  Bytes key = FromBase64(base64);
  for (const std::string_view mask : masks) CryptoUtil::Xor(key, AsBytes(mask));
  return Vyn::StringUtil::BytesToString(key);
}

// Every request is signed with the common key, so a player saved without one could never open a
// session again: an answer whose key is empty or not Base64 registers nobody.
std::optional<std::string> UnmaskCommonKey(std::string_view authKey, std::string_view apiGuid) {
  try {
    std::string key = Unmask(authKey, {apiGuid});
    if (key.empty()) return std::nullopt;
    return key;
  } catch (const Base64Error&) {
    return std::nullopt;
  }
}

}  // namespace

bool AppliUserManager::IsRegistered() {
  return !LocalSavePlayerInfo::Instance().playerId.empty();
}

Task<bool> AppliUserManager::Register(std::string firstName, std::string lastName,
                                      std::string nickName, std::string name) {
  const auto request = std::make_shared<UserAuthRegisterRequest>();
  request->requestBody.firstName = std::move(firstName);
  request->requestBody.lastName = std::move(lastName);
  request->requestBody.nickName = std::move(nickName);
  request->requestBody.name = std::move(name);
  const auto answer = co_await request->Post();
  if (!request->ok || !answer) co_return false;

  // The guid must be that of the request just answered, as another one would unmask to a wrong
  // key.
  co_return SetRegisterInfo(answer->user.playerId, request->GetResultCommon().authorizationKey,
                            request->guid, answer->user.viewId);
}

std::optional<std::string> AppliUserManager::UsableCommonKey(std::string_view authKey,
                                                             std::string_view apiGuid) {
  return UnmaskCommonKey(authKey, apiGuid);
}

bool AppliUserManager::SetRegisterInfo(std::string playerId, std::string_view authKey,
                                       std::string_view apiGuid, std::string viewId) {
  // Unmasked before a save is touched, so that an unusable key leaves the player before in place.
  std::optional<std::string> commonKey = UnmaskCommonKey(authKey, apiGuid);
  if (!commonKey) return false;
  auto& playerInfo = LocalSavePlayerInfo::Instance();
  playerInfo.commonKey = std::move(*commonKey);
  // Copied here, because the id is needed once more for LocalSaveUser below. Key and id go out in
  // the same Save.
  playerInfo.playerId = playerId;
  playerInfo.Save();

  auto& user = LocalSaveUser::Instance();
  user.playerId = std::move(playerId);
  user.viewId = std::move(viewId);
  user.Save();
  return true;
}

Task<bool> AppliUserManager::CrateSession() {
  const auto request = std::make_shared<UserAuthSessionRequest>();
  co_await request->Post();
  const std::string& commonKey = LocalSavePlayerInfo::Instance().commonKey;
  if (!request->ok || commonKey.empty()) co_return false;

  // The session key carries two masks, the common key and this request's guid, and both have to
  // come off. Their order does not matter with XOR.
  HttpManager::instance().sessionKey =
      Unmask(request->GetResultCommon().sessionKey, {commonKey, request->guid});
  co_return true;
}

}  // namespace ostrel
