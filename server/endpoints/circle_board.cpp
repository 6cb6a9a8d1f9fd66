// A circle's board: its members' words and stamps, and the notes that the circle writes itself.
//
// A page holds the posts newest first, all strictly beyond the bound that the client sends; every
// post's `postedTime` is unique and rises with each post, so that no post falls between two pages.
// The board of a circle is written once with its members' chatter of the last days, the first
// time that anyone reads it, and a member of the sample world answers the player's posts. A
// member's first post of a game day counts for the circle, as much as a little gift; the others
// count for nothing, so that chatter is no way to raise the circle.
#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include <fmt/format.h>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/circles.h"
#include "data/master/guild_tables.h"
#include "engine/text/characters.h"
#include "engine/text/utf.h"
#include "server/api/refusal.h"
#include "server/api/route.h"
#include "server/rules/circle_boards.h"
#include "server/rules/circles.h"
#include "server/rules/game_day.h"
#include "server/rules/new_player.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using BbsType = AppliEnum::GuildBbsType;
using Select = AppliEnum::GuildBbsSelectType;

constexpr int kRefused = 603000;
// In characters, as the board's input field counts them: the rows of the board hold no more.
constexpr int kMaxMessageLength = 50;
constexpr int kJoinedNote = 101;
constexpr int kFirstStampSeries = 1;
constexpr int kCircleStampType = 1;
// How long a member of the sample world takes to answer the player.
constexpr auto kAnswerDelay = std::chrono::seconds(20);
// What a member's first post of the day brings the circle.
constexpr int kDailyPostExp = 10;

// Posts of one player within the span. A member who chats stays well within it; a program that
// posts without end is refused, as registrations are, until the oldest post has left the span.
constexpr std::size_t kMostPosts = 30;
constexpr auto kPostSpan = std::chrono::minutes(10);
// A close-only popup in the client.
constexpr int kTooManyPosts = 100004;

// The player's posts within the last span, oldest first, in milliseconds since the epoch.
struct RecentPosts : BaseModel {
  std::vector<std::int64_t> postedAt;
  OSTREL_DERIVED_FIELDS(RecentPosts, BaseModel, postedAt)
};

struct BoardWorld : BaseModel {
  std::vector<std::string> writtenGuildIds;
  // How many times the sample world has answered a player.
  int answerCount = 0;
  OSTREL_DERIVED_FIELDS(BoardWorld, BaseModel, writtenGuildIds, answerCount)
};

// One post of the board's history, by the circle's member of that place in the list.
struct Chatter {
  int member;
  std::string_view text;
  int stampId;
};

constexpr std::array kChatter = {
    Chatter{0, "おはようございます！今日もがんばりましょう", 0},
    Chatter{1, "", 3},
    Chatter{1, "新曲のHARD、やっとフルコンボできました", 0},
    Chatter{0, "おめでとう！あのスライドの所むずかしいよね", 0},
    Chatter{2, "コツを教えてほしいです……", 0},
    Chatter{1, "指を置いたまま、線をなぞる感じで大丈夫ですよ", 0},
    Chatter{0, "", 1},
    Chatter{2, "ありがとうございます、練習してきます！", 0},
    Chatter{0, "今週のイベント、サークルのみんなで走りましょう", 0},
    Chatter{1, "了解です。夜に少しずつやります", 0},
    Chatter{2, "", 5},
    Chatter{0, "お部屋のトレード、気になる家具があったら言ってね", 0},
    Chatter{1, "星見ドームの椅子、ずっと探してます", 0},
    Chatter{0, "", 2},
    Chatter{2, "プラネタリウムの衣装、かわいすぎませんか", 0},
    Chatter{1, "わかります。全員そろえたい", 0},
    Chatter{0, "おやすみなさい、また明日！", 0},
    Chatter{2, "", 6},
};

constexpr std::array<std::string_view, 4> kAnswers = {"いいですね！", "ありがとうございます！",
                                                      "なるほど、わかりました",
                                                      "それ、わたしも気になってました"};

Rows<GuildBbsModel> PostsOf(Call& call, const std::string& guildId) {
  Rows<GuildBbsModel> posts;
  for (const auto& post : call.World().TableOf<GuildBbsModel>().All()) {
    if (post->guildId == guildId) posts.push_back(post);
  }
  std::ranges::sort(posts, std::greater{}, &GuildBbsModel::postedTime);
  return posts;
}

std::int64_t MillisOf(DateTime time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// Every post's time is later than the last one's, whatever the clock says.
GuildBbsModel& AddPost(Call& call, const std::string& guildId, const std::string& playerId,
                       DateTime at) {
  std::int64_t last = 0;
  for (const auto& post : call.World().TableOf<GuildBbsModel>().All()) {
    last = std::max(last, post->postedTime);
  }
  auto& post = call.World().TableOf<GuildBbsModel>().Add();
  post.guildId = guildId;
  post.playerId = playerId;
  post.status = 1;
  post.postedTime = std::max(MillisOf(at), last + 1);
  post.postedAt = AppliDateTimeUtil::DateTimeTostring(at);
  return post;
}

void AddText(Call& call, const std::string& guildId, const std::string& playerId, DateTime at,
             BbsType type, std::string message) {
  auto& post = AddPost(call, guildId, playerId, at);
  post.bbsType = static_cast<int>(type);
  post.message = std::move(message);
}

std::vector<std::string> BotsOf(Call& call, const std::string& guildId) {
  std::vector<std::string> bots;
  for (const auto& member : MembersOf(call, guildId)) {
    if (IsBot(call, member->playerId)) bots.push_back(member->playerId);
  }
  return bots;
}

// The circle's members talked before the player first looked.
void WriteHistory(Call& call, const std::string& guildId) {
  auto& world = call.World().TableOf<BoardWorld>().Single();
  if (std::ranges::find(world.writtenGuildIds, guildId) != world.writtenGuildIds.end()) return;
  world.writtenGuildIds.push_back(guildId);
  const auto bots = BotsOf(call, guildId);
  if (bots.empty()) return;
  const DateTime start = call.Now() - std::chrono::hours(52);
  int index = 0;
  // Three days of it, an hour or so apart.
  for (int round = 0; round < 3; ++round) {
    for (const Chatter& line : kChatter) {
      const DateTime at = start + std::chrono::minutes(index * 57);
      const std::string& poster = bots[(line.member + round) % bots.size()];
      if (line.stampId != 0) {
        AddText(call, guildId, poster, at, BbsType::STAMP, std::to_string(line.stampId));
      } else {
        AddText(call, guildId, poster, at, BbsType::MESSAGE, std::string(line.text));
      }
      ++index;
    }
  }
  // The player's own arrival, as the board noted it.
  if (const auto membership = MyMembership(call); membership && membership->guildId == guildId) {
    auto& note = AddPost(call, guildId, membership->playerId, call.Now() - std::chrono::minutes(5));
    note.bbsType = static_cast<int>(BbsType::MESSAGE);
    note.descMessageId = kJoinedNote;
  }
}

// A member of the sample world answers the player's latest post once, a little later. The members
// and their words take turns.
void Answer(Call& call, const std::string& guildId) {
  const auto posts = PostsOf(call, guildId);
  if (posts.empty()) return;
  const auto& latest = posts.front();
  if (latest->playerId != call.Me().Id() || latest->descMessageId != 0) return;
  const DateTime postedAt = AppliDateTimeUtil::StringToDateTime(latest->postedAt);
  if (call.Now() - postedAt < kAnswerDelay) return;
  const auto bots = BotsOf(call, guildId);
  if (bots.empty()) return;
  const int turn = call.World().TableOf<BoardWorld>().Single().answerCount++;
  AddText(call, guildId, bots[turn % bots.size()], call.Now(), BbsType::MESSAGE,
          std::string(kAnswers[turn % kAnswers.size()]));
}

// Every member may use the first set of stamps.
void GiveFirstStamps(Call& call) {
  const auto owned = call.Me().TableOf<UserStampModel>();
  for (const auto& stamp : Master::guildStamp.All()) {
    if (stamp->seriesId != kFirstStampSeries) continue;
    if (owned.FindBy(&UserStampModel::stampId, stamp->id)) continue;
    owned.Obtain(&UserStampModel::stampId, stamp->id).stampType = kCircleStampType;
  }
}

GuildBbsMessagesResponse List(Call& call, const GuildBbsMessagesPostData& body) {
  EnsureCircles(call);
  const GuildUserModel& membership = RequireMembership(call);
  GiveFirstStamps(call);
  WriteHistory(call, membership.guildId);
  const auto select = static_cast<Select>(body.selectType);
  if (select != Select::OLD_RANGE) Answer(call, membership.guildId);
  const auto posts = PostsOf(call, membership.guildId);
  GuildBbsMessagesResponse answer;
  answer.guild_bbs = PageOf(posts, body.selectType, body.targetTime);
  std::vector<std::string> posters;
  for (const auto& post : answer.guild_bbs) {
    if (std::ranges::find(posters, post->playerId) == posters.end()) {
      posters.push_back(post->playerId);
    }
  }
  answer.user_info = UsersOf(call, posters);
  return answer;
}

bool OwnsStamp(Call& call, int stampId) {
  for (const auto& stamp : call.Me().TableOf<UserStampModel>().All()) {
    if (stamp->stampId == stampId) return true;
  }
  return false;
}

bool IsDecimalId(std::string_view text) {
  return !text.empty() && text.size() < 10 &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void CountDailyPost(Call& call, GuildUserModel& membership) {
  CircleStanding& standing = StandingOf(call);
  const int today = GameDay(call.Now());
  if (standing.postDay == today) return;
  standing.postDay = today;
  if (const auto circle = CircleOf(call, membership.guildId)) {
    Contribute(call, *circle, membership, kDailyPostExp);
  }
}

// Refuses a post over the bound, and counts this one. A refused request is undone, so only posts
// that were made count.
void CountPost(Call& call) {
  const std::int64_t now = call.Now().time_since_epoch().count();
  const std::int64_t span = std::chrono::milliseconds(kPostSpan).count();
  auto& recent = call.Me().TableOf<RecentPosts>().Single().postedAt;
  // One ahead of the clock was counted before the clock was set back.
  std::erase_if(recent, [&](std::int64_t at) { return at <= now - span || at > now; });
  if (recent.size() >= kMostPosts) {
    const DateTime until{std::chrono::milliseconds(recent.front() + span)};
    throw Refusal(kTooManyPosts, fmt::format("too many posts; the next is taken from {}",
                                             AppliDateTimeUtil::DateTimeTostring(until)));
  }
  recent.push_back(now);
}

GuildBbsTalkResponse Post(Call& call, const GuildBbsTalkPostData& body) {
  EnsureCircles(call);
  GuildUserModel& membership = RequireMembership(call);
  WriteHistory(call, membership.guildId);
  switch (static_cast<BbsType>(body.bbsType)) {
    case BbsType::MESSAGE:
      if (body.message.empty() || Utf16Length(body.message) > kMaxMessageLength) {
        throw Refusal(kRefused, "no text, or too long a text");
      }
      // The circle's members read it as it is sent.
      Require(!HoldsControlCharacter(body.message), "a control, format or direction character");
      break;
    case BbsType::STAMP:
      if (!IsDecimalId(body.message) || !OwnsStamp(call, std::stoi(body.message))) {
        throw Refusal(kRefused, "not a stamp of the player's");
      }
      break;
    default:
      throw Refusal(kRefused, "no such kind of post");
  }
  CountPost(call);
  AddText(call, membership.guildId, membership.playerId, call.Now(),
          static_cast<BbsType>(body.bbsType), body.message);
  CountDailyPost(call, membership);
  return {};
}

// All or nothing: a post that is not the player's to delete refuses the whole request.
GuildBbsDeleteResponse Delete(Call& call, const GuildBbsDeletePostData& body) {
  EnsureCircles(call);
  const GuildUserModel& membership = RequireMembership(call);
  const auto role = Master::guildRole.Find(membership.roleId);
  const bool mayDeleteAny = role && role->isDeletePost == 1;
  const auto table = call.World().TableOf<GuildBbsModel>();
  for (const auto& id : body.bbsIds) {
    const auto post = table.Find(id);
    if (!post || post->guildId != membership.guildId) throw Refusal(kRefused, "no such post");
    if (post->descMessageId != 0) throw Refusal(kRefused, "the circle's own note");
    if (!mayDeleteAny && post->playerId != membership.playerId) {
      throw Refusal(kRefused, "another member's post");
    }
  }
  for (const auto& id : body.bbsIds) table.Remove(id);
  return {};
}

const NewPlayerStep kFirstStamps(GiveFirstStamps);

const Route kRoutes[] = {
    {kGuildBbsMessagesEndpoint, List},
    {kGuildBbsTalkEndpoint, Post},
    {kGuildBbsDeleteEndpoint, Delete},
};

}  // namespace
}  // namespace ostrel::server
