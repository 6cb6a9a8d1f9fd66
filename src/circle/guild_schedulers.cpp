#include "circle/guild_schedulers.h"

#include "circle/facade/guild_requests.h"
#include "data/api/requests/guild_requests.h"
#include "data/master/guild_tables.h"
#include "data/stores/guild_stores.h"

namespace ostrel {
namespace {

// The bar on joining, the notices kept for the player, and the circles of the default search.
class GuildTopTask : public SceneTask<GuildTopSceneContext> {
  Task<> Run() override {
    co_await GuildLimitRequest();
    context->hasNotices = co_await GuildUtil::TopNotificationRequest() != nullptr;
    co_await GuildUtil::GuildListRequest(GuildSearchInfo());
  }

 public:
  static Task<std::shared_ptr<GuildCheckLimitResponse>> GuildLimitRequest() {
    co_return co_await PostRequest<GuildCheckLimitRequest>();
  }
};

// Everything that the home shows, one request after another. Only a position that judges
// applications asks for them. A circle that is gone, or that refuses its members to the player,
// is no longer the player's.
class GuildHomeTask : public SceneTask<GuildHomeSceneContext> {
  Task<> Run() override {
    const auto membership = ServerData::userGuild->UserGuildInfo();
    const std::string guildId = membership ? membership->guildId : "";
    const int roleId = membership ? membership->roleId : 0;
    co_await GuildUtil::StampGetRequest();
    context->hasGuild = co_await GuildUtil::GuildDetailRequest(guildId) != nullptr &&
                        co_await GuildUtil::GuildMemberListRequest() != nullptr;
    if (!context->hasGuild) co_return;
    const auto role = MasterDataAccessor::guildRole.Find(roleId);
    if (role && role->isRequestJudg != 0) co_await GuildUtil::GuildApplyListRequest();
    context->hasLoginBonus = co_await GuildUtil::LoginBonusRequest() != nullptr;
    context->hasNotices = co_await GuildUtil::HomeNotificationRequest() != nullptr;
  }
};

}  // namespace

void GuildTopScheduler::Init() {
  AddTask<GuildTopTask>();
}

void GuildHomeScheduler::Init() {
  AddTask<GuildHomeTask>();
}

}  // namespace ostrel
