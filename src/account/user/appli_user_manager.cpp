#include "account/user/appli_user_manager.h"

#include "data/api/requests/account_requests.h"
#include "data/saves/local_save_user.h"
#include "service/api/http_manager.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"
#include "service/core/string_util.h"
#include "service/user/local_save_player_info.h"

namespace ostrel {
namespace {

std::string Unmask(std::string_view base64, std::initializer_list<std::string_view> masks) {
  Bytes key = FromBase64(base64);
  for (const std::string_view mask : masks) CryptoUtil::Xor(key, AsBytes(mask));
  return Vyn::StringUtil::BytesToString(key);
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

  SetRegisterInfo(answer->user.playerId, request->GetResultCommon().authorizationKey, request->guid,
                  answer->user.viewId);
  co_return true;
}

void AppliUserManager::SetRegisterInfo(std::string playerId, std::string_view authKey,
                                       std::string_view apiGuid, std::string viewId) {
  auto& playerInfo = LocalSavePlayerInfo::Instance();
  playerInfo.commonKey = Unmask(authKey, {apiGuid});
  playerInfo.playerId = playerId;
  playerInfo.Save();

  auto& user = LocalSaveUser::Instance();
  user.playerId = std::move(playerId);
  user.viewId = std::move(viewId);
  user.Save();
}

Task<bool> AppliUserManager::CrateSession() {
  const auto request = std::make_shared<UserAuthSessionRequest>();
  co_await request->Post();
  const std::string& commonKey = LocalSavePlayerInfo::Instance().commonKey;
  if (!request->ok || commonKey.empty()) co_return false;

  HttpManager::instance().sessionKey =
      Unmask(request->GetResultCommon().sessionKey, {commonKey, request->guid});
  co_return true;
}

}  // namespace ostrel
