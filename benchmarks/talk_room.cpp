// A group's talk room whose talk has run to a thousand messages, all of them read: the frames of
// opening it, which lays out the whole talk, and of scrolling it.
#include <fmt/format.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "data/common/appli_enum/stories.h"
#include "data/common/id_list.h"
#include "data/master/master_data_cache.h"
#include "engine/asset/content_layout.h"
#include "engine/os/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/recycling_list.h"
#include "server/api/call.h"
#include "server/rules/talks.h"
#include "service/user/local_save_player_info.h"
#include "story/talk/talk_room_message_manager.h"

namespace ostrel::bench {
namespace {

constexpr int kMessages = 1000;
constexpr int kVisits = 9;
constexpr int kScrollFrames = 600;
constexpr float kUnitsPerFrame = 40;
// The first talk of the room アカツキ・ベル, where four members write.
constexpr int kTalkId = 101;
constexpr char kRoom[] = "アカツキ・ベル";
constexpr int kWriters[] = {101, 111, 102, 107};
constexpr const char* kLines[] = {
    "おはよう！",
    "今日のレッスン、どうだった？",
    "ステップ、やっと揃ってきた気がする",
    "ほな、あとで音源送るわ",
    "……眠い",
    "衣装の袖、少しだけ短くしてもらえる？<br>腕を上げると引っかかるの",
    "帰りにみんなでたい焼き食べよう！",
    "照明さん、本番は青から入るって",
    "新しい振り、動画にしといたで<br>見といてな",
    "了解です！",
    "明日の集合は九時、駅の改札前ね",
    "拍手の前の静けさ、好きなんだよね<br>ドキドキして<br>でもわくわくする",
};
constexpr const char* kPictures[] = {"dome_day", "sketch_snack"};
constexpr char kStamp[] = "101_1";

enum class Type { Text = 1, Reply = 2, Picture = 3, Stamp = 4 };

struct Talk {
  std::string messagesJson;
  // The player's answers, one of each pair of choices.
  std::string replyMessageIds;
};

// Every 40th message the player answers one of two choices, and now and then a member sends a
// picture or a stamp; the rest are lines of one to three rows, from writers who take turns.
Talk ThousandMessages() {
  BaseMasterData<DTOTalkMessage> table;
  Talk talk;
  const auto add = [&](int writer, Type type, std::string message) {
    auto row = std::make_shared<DTOTalkMessage>();
    row->id = static_cast<int>(table.data.size()) + 1;
    row->memberId = writer;
    row->messageType = static_cast<int>(type);
    row->message = std::move(message);
    row->jumpTo = row->id + 1;
    table.data.push_back(std::move(row));
  };
  for (int shown = 0; shown < kMessages; ++shown) {
    const int writer = kWriters[(shown / 2 + shown / 7) % std::size(kWriters)];
    if (shown % 40 == 39) {
      const int first = static_cast<int>(table.data.size()) + 1;
      add(0, Type::Reply, fmt::format("{}番、いい感じ！", shown));
      add(0, Type::Reply, fmt::format("{}番、もう一回！", shown));
      talk.replyMessageIds =
          IdList::Append(talk.replyMessageIds, std::to_string(first + shown / 40 % 2));
      // Both choices lead on to the next message.
      std::const_pointer_cast<DTOTalkMessage>(table.data[first - 1])->jumpTo = first + 2;
    } else if (shown % 25 == 12) {
      add(writer, Type::Stamp, kStamp);
    } else if (shown % 60 == 30) {
      add(writer, Type::Picture, kPictures[shown / 60 % std::size(kPictures)]);
    } else {
      add(writer, Type::Text, fmt::format("{}（{}）", kLines[shown % std::size(kLines)], shown));
    }
  }
  std::const_pointer_cast<DTOTalkMessage>(table.data.back())->jumpTo = 0;
  talk.messagesJson = ToJson(table);
  return talk;
}

// The server has the talk read to its end; the client's tables have the talk's messages.
void GiveTalk(Game& game, const Talk& talk) {
  game.Session().Server().Transact([&](server::Call& call) {
    call.ActAs(*call.FindPlayer(LocalSavePlayerInfo::Instance().playerId));
    UserTalkModel& given =
        server::Give(call, *MasterDataAccessor::talk.Get(kTalkId), AppliEnum::TalkStatus::FINISHED);
    given.replyMessageIds = talk.replyMessageIds;
    server::Point(call.Me(), given);
  });
  const auto archive =
      ContentLayout::OfThisBuild().Served() / "master" / MasterDataCache::kFileName;
  MasterDataCache::LoadAll(MasterDataArchive::Amend(
      ReadFile(archive),
      {{MasterDataAccessor::talkMessage.GetFilePath(kTalkId), talk.messagesJson}}));
}

// A brisk fling from the end of the talk toward its start.
void Scroll(Game& game, RecyclingList& list) {
  for (int frame = 0; frame < kScrollFrames; ++frame) {
    list.ScrollToOffset(list.Offset() - kUnitsPerFrame, Engine::kFrameSeconds, Ease::Linear);
    game.Session().RunFrames();
  }
}

const Benchmark kBenchmark("talk", [] {
  Game game;
  // Talks open with the second story read, which the client learns at its next login.
  game.Play("player read-stories 1010102\n" + std::string(kToTitleAndBack));
  GiveTalk(game, ThousandMessages());
  // A room whose talks are all read goes to the end of the list.
  constexpr char kToTheRoom[] =
      "wait page talk_top\nwait idle\nwheel talkRoomGridView 20\nwait idle";
  game.Play("tap OnClickTalk\n" + std::string(kToTheRoom));

  const std::string open = fmt::format("tap {}\nwait page talk_room\nwait idle", kRoom);
  std::vector<double> worstOpenings;
  for (int visit = 0; visit <= kVisits; ++visit) {
    const Frames opening = game.Measure(open);
    const auto talk = Scene::Find<TalkRoomMessageManager>();
    Require(talk && talk->ShownTalkId() == kTalkId, "the room shows the long talk");
    // A date, the messages, and a writer's line at each change of writer.
    Require(talk->RowCount() > kMessages, "the room shows every message");
    // The first opening loads the room's pictures.
    if (visit > 0) worstOpenings.push_back(Percentile(opening.milliseconds, 1));
    if (visit < kVisits) game.Play("back\n" + std::string(kToTheRoom));
  }

  const auto list =
      Scene::Find<TalkRoomMessageManager>()->GetNode().GetComponentInChildren<RecyclingList>();
  const float end = list->MaxOffset();
  Require(end > kScrollFrames * kUnitsPerFrame && list->Offset() >= end - 1,
          "the talk opens at its end, longer than the fling");
  const Frames scrolling = game.Measure([&] { Scroll(game, *list); });
  Require(list->Offset() < end - (kScrollFrames - 1) * kUnitsPerFrame, "the fling goes on");

  Report("talk of 1,000 messages, opening, worst frame (median of 9)",
         Percentile(worstOpenings, 0.5), "ms", 8);
  Report("talk of 1,000 messages, scrolling, 99th percentile",
         Percentile(scrolling.milliseconds, 0.99), "ms", 1);
  Report("talk of 1,000 messages, most draw calls", Percentile(scrolling.drawCalls, 1), "calls",
         40);
  Report("talk of 1,000 messages, scrolling, mean heap allocations", Mean(scrolling.allocations),
         "");
});

}  // namespace
}  // namespace ostrel::bench
