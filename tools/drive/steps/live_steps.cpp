// The live: starting one directly, playing its chart, and checking its counts.
#include <map>
#include <optional>

#include "engine/core/screen.h"
#include "engine/json/json.h"
#include "engine/render/camera.h"
#include "live/in_game_scene_context.h"
#include "live/lanes/music_lane_layout.h"
#include "live/music_ingame_base.h"
#include "server/api/call.h"
#include "server/rules/songs.h"
#include "service/user/local_save_player_info.h"
#include "tools/drive/chart_player.h"
#include "tools/drive/live_setup.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

using namespace MusicGameUtil;

// That is 36,000 frames, or ten minutes at 60 frames a second. It bounds the loop in Play, which
// would otherwise never return if the song's time stood still.
constexpr int kLongestSongFrames = 10 * 60 * 60;

// One player for each live, so that a script can stop in the middle of a long note and go on.
struct Performance {
  // The live that the player was made for. Play compares it with the current instance to see
  // whether a new player is due, and ExpectLanesOnScreen to see whether this one may act.
  Ref<MusicIngameBase> live;
  // Empty until a live is first played with touches or keys; playing with nothing leaves it as it
  // was.
  std::optional<ChartPlayer> player;
} performance;

// Asks for the live's existence first, so IsPlaying is consulted only when there is one.
void AwaitPlay(Session& session) {
  session.RunUntil([] { return MusicIngameBase::exists() && IsPlaying(); }, "no live is playing");
}

// Words such as speed=12 name fields of the live's parameters, with values in JSON.
std::string ReadSettings(Arguments& words) {
  // Builds one JSON object from all the words left: speed=12 and then x=true give
  // {"speed":12,"x":true}, and no words give {}. Values go in as written, so a string must bring
  // its own JSON quotes.
  std::string json;
  while (!words.IsEmpty()) {
    const std::string word = words.Word();
    // The first equals sign divides name from value, so a value may itself contain more of them.
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) throw StepError("a setting is written name=value");
    if (!json.empty()) json += ',';
    json += fmt::format(R"("{}":{})", word.substr(0, equals), word.substr(equals + 1));
  }
  return "{" + json + "}";
}

// Opens the song's version for the player whose id the client has saved, so it needs a login
// before it. The change is made on the server's side, inside one transaction.
void Unlock(Session& session, const InGameParameters& live) {
  session.Server().Transact([&](server::Call& call) {
    server::Player* player = call.FindPlayer(LocalSavePlayerInfo::Instance().playerId);
    if (!player) throw StepError("nobody is logged in");
    server::ReleaseVersion(*player, live.musicId, live.versionId);
  });
}

Action Start(Arguments& words) {
  const int musicId = words.Integer();
  const int difficulty = words.Integer();
  // The settings are put together while the script is read, so a word without an equals sign fails
  // there. Their names and values are checked only when the step runs.
  return [=, settings = ReadSettings(words)](Session& session) {
    // The tutorial's chart, of difficulty 0, is played as an easy live.
    const auto context = MakeLiveContext(musicId, std::max(difficulty, 1));
    // Rejecting unknown keys makes a misspelt field fail the step, where it would otherwise leave
    // the default in force unnoticed.
    FromJsonInto<InGameParameters>(settings, *context, UnknownKeys::kReject);
    // A server apart plays only what is already open.
    if (!session.IsServerApart()) Unlock(session, *context);
    // An earlier live may still be the instance while the new one opens. Without this reference,
    // isReady could accept the old one and the step would end too soon.
    const Ref<MusicIngameBase> before = MusicIngameBase::instance;
    // The context holds at least difficulty 1, but OpenLive receives the number as the script gave
    // it, so 0 still reaches it as the tutorial's.
    const Task<> opening = OpenLive(context, difficulty);
    const auto isReady = [&] {
      const Ref<MusicIngameBase>& live = MusicIngameBase::instance;
      return live && live != before && live->EndCallBack();
    };
    // Two waits, because an opening that is done does not yet mean a live that is built; each
    // failure has its own message. The lambdas capture by reference, which holds as both waits end
    // within this call.
    session.RunUntil([&] { return opening.IsDone(); }, "the live was not started");
    opening.Result();
    session.RunUntil(isReady, "the live was not built");
  };
}

Action Play(Arguments& words) {
  // Stays empty for "nothing": the song then runs on with no player acting.
  std::optional<ChartPlayer::Means> means;
  if (words.Accept("touches")) {
    means = ChartPlayer::Means::Touches;
  } else if (words.Accept("keys")) {
    means = ChartPlayer::Means::Keys;
  } else if (!words.Accept("nothing")) {
    throw StepError("a live is played with touches, keys or nothing");
  }
  // The order of the options is fixed, late before until, as in: live play touches late 0.05 until
  // 30.
  const auto late = static_cast<float>(words.Accept("late") ? words.Number() : 0);
  // Without a limit, no song time reaches HUGE_VAL, so only the status End stops the loop.
  const double until = words.Accept("until") ? words.Number() : HUGE_VAL;
  return [=](Session& session) {
    AwaitPlay(session);
    // A later step on the same live keeps the player it has, along with the means and the delay
    // given when that was made. This is what lets a long note held at the end of one step go on in
    // the next.
    if (means && performance.live != MusicIngameBase::instance) {
      performance = {MusicIngameBase::instance, ChartPlayer(*means, late)};
    }
    // The time is tested before each frame, so a limit that has already passed runs none.
    for (int frame = 0; _ingameStatus != IngameStatus::End && _musicCurrentTime < until; ++frame) {
      if (frame > kLongestSongFrames) throw StepError("the song does not end");
      // Acts before the frame runs, so that its input is there for that very frame.
      if (means) performance.player->Act();
      session.RunFrames();
    }
  };
}

std::map<std::string, int> Counts() {
  if (!MusicIngameBase::exists()) throw StepError("there is no live");
  return {{"notes", std::ssize(MusicIngameBase::instance->GetScoreData().ScoreDataList)},
          {"judged", _perfectCount + _greatCount + _goodCount + _badCount + _missCount},
          {"perfect", _perfectCount},
          {"great", _greatCount},
          {"good", _goodCount},
          {"bad", _badCount},
          {"miss", _missCount},
          {"combo", _maxCombo},
          {"score", _score}};
}

// A map is sorted by name, so the text begins with bad and combo whatever order Counts lists them
// in. Each entry brings a leading space, which is why callers put their own words directly before
// it.
std::string Describe(const std::map<std::string, int>& counts) {
  std::string text;
  for (const auto& [name, count] : counts) text += fmt::format(" {}={}", name, count);
  return text;
}

Action Expect(Arguments& words) {
  const std::string name = words.Word();
  // "all" is kept as an empty optional, because the number of notes is known only once there is a
  // live to ask.
  const std::optional<int> wanted =
      words.Accept("all") ? std::nullopt : std::optional(words.Integer());
  return [=](Session&) {
    const auto counts = Counts();
    // The name is looked up first, so an unknown one fails with the list of counts instead of an
    // exception from at(). For a chart of 500 notes, "perfect all" passes only at 500.
    if (!counts.contains(name) || counts.at(name) != wanted.value_or(counts.at("notes"))) {
      throw StepError("the live has" + Describe(counts));
    }
  };
}

// Both outer edges of the lanes, where the judgement line ends, as the live's camera shows them.
void ExpectLanesOnScreen(Session& session) {
  AwaitPlay(session);
  // The camera looks again in the next frame, which the chart goes on being played in.
  if (performance.live == MusicIngameBase::instance && performance.player) {
    // Keeps the notes played while this check spends a frame; skipping it would let a note due
    // then go by. A player made for another live is left alone.
    performance.player->Act();
  }
  session.RunFrames();
  const MusicIngameBase& live = *MusicIngameBase::instance;
  const auto& pads = live.LaneLayout()->GetLineList();
  // front() and back() below need at least one lane.
  if (pads.empty()) throw StepError("the live has no lanes");
  // Half a lane's width leads from the middle of an outer lane to its edge. With a width of 2 and
  // outer lanes at -3 and 3, the points tested are -4 and 4.
  const Vec3 half{live.SplitSize() / 2, 0, 0};
  for (const Vec3 edge :
       {pads.front()->WorldPosition() - half, pads.back()->WorldPosition() + half}) {
    const Vec2 point = live.IngameCamera()->WorldToScreen(edge).Xy();
    if (!Screen::Contains(point)) {
      const Vec2 size = Screen::Size();
      throw StepError(
          fmt::format("an edge of the lanes lies outside the screen of {}x{}, at {:.0f}", size.x,
                      size.y, point.x));
    }
  }
}

const StepFamily kSteps{
    {"live start", "MUSIC DIFFICULTY [FIELD=VALUE…]",
     "Unlocks and opens that live, after a login, as in: live start 1001 4 speed=12. A server "
     "in a process of its own unlocks nothing.",
     Start},
    {"live play", "touches|keys|nothing [late SECONDS] [until SECONDS]",
     "Plays the chart up to that time of the song, or to its end.", Play},
    {"live counts", "", "Prints the live's counts.",
     [](Arguments&) -> Action {
       return [](Session&) { fmt::print("live:{}\n", Describe(Counts())); };
     }},
    {"expect live", "judged|perfect|great|good|bad|miss|combo|score N|all",
     "Checks a count; all is the number of the chart's notes.", Expect},
    {"expect lanes", "",
     "That both outer edges of the live's lanes lie on the screen, as its camera shows them.",
     [](Arguments& words) -> Action {
       words.ExpectEnd();
       return ExpectLanesOnScreen;
     }},
};

}  // namespace
}  // namespace ostrel::drive
