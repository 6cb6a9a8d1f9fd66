// Becoming a player: what the device keeps of the server's answer.
#include "account/user/appli_user_manager.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "server/http/fault.h"
#include "service/api/api_records.h"
#include "service/api/http_manager.h"
#include "service/api/wire_envelope.h"
#include "service/core/date_time_util.h"
#include "service/core/encoding.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_player_info.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using Registration = ServerTest;

// The next registration is answered for a new player, with `authKey` as the masked common key.
void AnswerRegistrationWithKey(server::Server& server, std::string authKey) {
  constexpr std::string_view kBody = R"({"user":{"playerId":"p-1","viewId":"100000001"}})";
  const EncryptBaseResponseData reply{
      .c = {.authorizationKey = std::move(authKey),
            .t = DateTimeUtil::DateTimeTostring(Time::UtcNow())},
      .d = ToBase64(
          HttpManager::EncryptData(AsBytes(kBody), LocalSaveDeviceInfo::Instance().deviceId))};
  server.Inject("user/register", server::Fault::Answer(WireEnvelope::Seal(ToJson(reply))));
}

// Saved without a key, the player could never open a session again, and the title would never
// register another.
TEST_F(Registration, AKeyThatIsEmptyOrNotBase64RegistersNobodyAndTheNextTryDoes) {
  for (const char* authKey : {"", "not Base64!"}) {
    SCOPED_TRACE(authKey);
    AnswerRegistrationWithKey(Server(), authKey);
    EXPECT_FALSE(Await(AppliUserManager::Register("", "", "", "")));
    EXPECT_FALSE(AppliUserManager::IsRegistered());
    EXPECT_EQ(LocalSavePlayerInfo::Instance().commonKey, "");
  }

  EXPECT_TRUE(Await(AppliUserManager::Register("", "", "", "")));
  EXPECT_TRUE(AppliUserManager::IsRegistered());
  EXPECT_TRUE(Await(AppliUserManager::CrateSession()));
}

}  // namespace
}  // namespace ostrel
