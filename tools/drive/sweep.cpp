#include "tools/drive/sweep.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "app/game_status.h"
#include "data/common/appli_enum/server_results.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/strings.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/page/scene_context.h"
#include "tools/drive/arguments.h"
#include "tools/drive/runner.h"
#include "tools/drive/session.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"
#include "tools/drive/target.h"

namespace ostrel::drive {
namespace {

// Long enough for the refusal to come back and its popup to open.
constexpr double kLeastSettleSeconds = 1;
// A loaded machine makes the game's own loads take more of the virtual clock.
constexpr double kSettleSeconds = 30;
constexpr int kIdleFrames = 20;
// How long a control or the back key has to show that it was heard.
constexpr double kAnswerSeconds = 3;
constexpr double kCloseSeconds = 2;
// Long enough for a retry's request to go out.
constexpr double kSendSeconds = 0.5;
// Long enough for a story's line at the slowest speed.
constexpr double kTypingSeconds = 10;
constexpr int kMostClosings = 8;
// Pages that may follow one another by themselves before one is judged.
constexpr int kMostArrivals = 4;
constexpr std::size_t kMostControls = 24;
// The most parts that a switch steps through, as the tabs of a board.
constexpr int kMostSteps = 6;
constexpr std::string_view kSteppedRound = "the control that sent it, stepped round its parts";
// Buttons ignore a press so soon after the last.
constexpr double kPressGuardSeconds = 0.25;
// As long as the drive's own long press.
constexpr double kHoldSeconds = 0.6;
// A request that goes out so soon after a finger went down was sent by the control under it.
constexpr double kPressToRequestSeconds = 2;
// The refused path sent so often with no press within so long is sent over and over, which no
// page of the game does: it answers a press, or comes in once.
constexpr int kMostUnpressedSends = 3;
constexpr double kUnpressedSendsSeconds = 10;
// The result codes of a range share their first digit.
constexpr int kCodesPerType = 100000;
// The page of a start's downloads, which leads to the title by itself.
constexpr std::string_view kDownloadPage = "misc/prefabs/page/download/download_content_prefab";
// What closes a popup and leaves the player where they were, before what leads to the title.
constexpr std::string_view kClosers[] = {"リトライ", "閉じる", "OK", "はい", "キャンセル", "戻る"};

// Where the header's controls lie.
constexpr std::string_view kHeader = "/appliheadermanager_prefab/";
// The banners that the game's answers set off, which come, stay a while and go by themselves.
constexpr std::string_view kBanners = "/applinotificationmanager_prefab/";
// The tooltips that an answer shows a moment over the page, as a banner passes.
constexpr std::string_view kTooltips = "/applitooltipmanager_prefab/";
// No longer than a few of them take, one after another.
constexpr double kBannersSeconds = 40;

int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / Engine::kFrameSeconds));
}

// Whether `holds` came true within so many seconds of frames.
bool Within(Session& session, double seconds, const std::function<bool()>& holds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) {
    if (holds()) return true;
    session.RunFrames();
  }
  return holds();
}

// Until the game has rested a moment, or for as long as it may take to.
void Settle(Session& session) {
  session.RunSeconds(kLeastSettleSeconds);
  int idleFrames = 0;
  Within(session, kSettleSeconds, [&] {
    idleFrames = CurrentGameStatus().isIdle ? idleFrames + 1 : 0;
    return idleFrames > kIdleFrames;
  });
}

// "-" stands for no page yet.
std::string PageOrDash(const std::string& page) {
  return page.empty() ? "-" : page;
}

// How long the server's log is: what a press sends comes after it.
std::size_t LogLength(Session& session) {
  return session.HasServer() ? session.Server().RequestCount() : 0;
}

// The paths of the requests to the API that the server has logged after the first `from`.
std::vector<std::string> ApiPathsFrom(Session& session, std::size_t from) {
  if (!session.HasServer()) return {};
  std::vector<std::string> paths = session.Server().RequestPaths(from);
  std::erase_if(paths, [](const std::string& path) { return !path.starts_with("/api/"); });
  return paths;
}

// What a request asks: the body of a request to the API, or its bytes where it has none.
std::string AskedBy(const server::LoggedRequest& request) {
  try {
    return request.BodyJson();
  } catch (const std::exception&) {
    return request.bytes;
  }
}

// How many banners the game has queued, and how many of them have gone by.
std::size_t QueuedBanners() {
  return Engine::Exists() && AppliNotificationManager::exists()
             ? AppliNotificationManager::instance->QueuedCount()
             : 0;
}
std::size_t GoneBanners() {
  return Engine::Exists() && AppliNotificationManager::exists()
             ? AppliNotificationManager::instance->GoneCount()
             : 0;
}

// The names that are not among the others: the views or popups that have opened, or closed.
std::vector<std::string> Missing(const std::vector<std::string>& names,
                                 const std::vector<std::string>& among) {
  std::vector<std::string> missing;
  std::ranges::copy_if(names, std::back_inserter(missing), [&](const std::string& name) {
    return std::ranges::find(among, name) == among.end();
  });
  return missing;
}

enum class Answer { kNone, kOther, kOwn, kDead };

// Whether `step` is a tap of the control that `press` pressed, as `tap` names a control: by its
// node's name, a handler or a whole text, and maybe which of several.
bool Names(std::string_view step, const Session::Press& press) {
  constexpr std::string_view kTap = "tap ";
  if (!step.starts_with(kTap) || step.starts_with("tap until ")) return false;
  std::string name(step.substr(kTap.size()));
  if (name.ends_with(']')) name.erase(name.rfind('['));
  const std::vector<std::string> words = Split(press.key, " ");
  if (name == press.reading || std::ranges::find(words, name) != words.end()) return true;
  return !words.empty() && words.front().ends_with("/" + name);
}

// The rules by which a page is judged, which each verdict names: the sender itself, a road back
// to it, or something else of the page.
namespace rule {
constexpr std::string_view kSender = "the sender in reach";
constexpr std::string_view kRoadToAClosedPopup =
    "the road to the popup or view that closed with it";
constexpr std::string_view kLeaving = "leaving what its press opened";
constexpr std::string_view kRoadToWhatItsPressTook = "the road to what its press took away";
constexpr std::string_view kRoadFromAnotherPage = "the road from the page that the refusal led to";
constexpr std::string_view kNothingElse = "a page that never held a control";
constexpr std::string_view kEmptied = "a page that held controls before the refusal";
constexpr std::string_view kPageControls = "the page's other controls";
constexpr std::string_view kOutOfReach = "a sender that nothing leads back to";
constexpr std::string_view kSentAgain = "the game sending it again";
constexpr std::string_view kWentOn = "a page that went on past its sender in silence";
}  // namespace rule

// What sent the refused request: the back key, or the control that a finger went down on. The
// cells of a recycled list or grid share a key, so of the controls with its key, the one nearest
// the place of the press is the one; none, where nothing is known to have sent it. A press on a
// road knows what its control read (`reading`): where several share its key, as the tabs of a
// wheel that now stands otherwise, the one that reads so is the one, and where none of them does,
// a control of another key that reads so, as the mark of the chosen tab that lies over the cell of
// its name, which is what a player presses for it. A press in a cell of a list knows what its cell
// read (`cellReading`), as the name of the player whose row held it: only a control of its key in a
// cell that reads so is the one, since the row that now stands in its place, as the next
// application once the first was approved, is another player's or item's.
struct Sender {
  std::string key;
  Vec2 point;
  bool isBackKey = false;
  std::string reading;
  std::string cellReading;

  std::optional<Vec2> PointAmong(const std::vector<Control>& controls) const {
    const auto isOfKey = [&](const Control& control) { return !key.empty() && control.key == key; };
    // A cell that reads only what its control reads, as a tab, tells no more than the control.
    const bool isToldByCell = !cellReading.empty() && cellReading != reading;
    const auto isOne = [&](const Control& control) {
      return isOfKey(control) && (!isToldByCell || CellReadingAt(control.point) == cellReading);
    };
    const auto nearest = [&](const std::function<bool(const Control&)>& matches) {
      std::optional<Vec2> found;
      float foundDistance = 0;
      for (const Control& control : controls) {
        if (!matches(control)) continue;
        const float distance = (control.point - point).Length();
        if (!found || distance < foundDistance) {
          found = control.point;
          foundDistance = distance;
        }
      }
      return found;
    };
    if (!reading.empty() && std::ranges::count_if(controls, isOfKey) > 1) {
      const auto readsSo = [&](const Control& control) {
        return ControlReadingAt(control.point) == reading;
      };
      if (const auto point =
              nearest([&](const Control& control) { return isOne(control) && readsSo(control); })) {
        return point;
      }
      if (const auto point = nearest(
              [&](const Control& control) { return !isOfKey(control) && readsSo(control); })) {
        return point;
      }
    }
    return nearest(isOne);
  }

  std::string Name() const {
    if (isBackKey) return "the back key";
    const Vec2 place = FlipY(point);
    return fmt::format("{} at {:.1f} {:.1f}", key, place.x, place.y);
  }
};

// The presses of a road, each named; a long one by its ends.
std::string RoadName(const std::vector<std::string>& names) {
  constexpr std::size_t kMostNamed = 4;
  if (names.size() <= kMostNamed) return fmt::to_string(fmt::join(names, ", "));
  return fmt::format("{} presses, from {} to {}", names.size(), names.front(), names.back());
}

// Everything it does is an ordinary step, printed, so that a failure can be played again.
class Trial {
 public:
  // `ownPath` is the refused request's own path, not another that holds what the refusal names, as
  // the list of the items to offer beside the list of trades: a sender answers by sending it
  // again, not by sending anything. `ownBody` is what the refused request asked, which the game
  // asks again where it sends that very request again by itself, as a retry does. Where
  // `mayAnswerOtherwise`, another request of the sender answers too, though it does not bring the
  // player back. `unpressed` holds the paths that the game has sent since the refusal with no press
  // before them, which the watch keeps up to date as the frames run.
  Trial(Session& session, std::string ownPath, std::string ownBody, bool mayAnswerOtherwise,
        const std::set<std::string>& unpressed)
      : _session(session),
        _ownPath(std::move(ownPath)),
        _ownBody(std::move(ownBody)),
        _mayAnswerOtherwise(mayAnswerOtherwise),
        _unpressed(unpressed),
        _start(LogLength(session)) {}

  // Closes the popups that the refusal left, until none is left, or until the refused request has
  // gone out again, as a retry sends it: what its answer opens, and what it shows a moment, is the
  // journey's own, and is left to it. Returns whether it went out again: the very request, not
  // another of its path, as the next of a page's lists or the next step of what it was doing.
  bool CloseAll() {
    const auto isSentAgain = [&] {
      return Within(_session, kSendSeconds, [&] { return IsResentFrom(_start); });
    };
    for (int closing = 0; closing < kMostClosings; ++closing) {
      Settle(_session);
      if (IsResentFrom(_start)) return true;
      const std::vector<std::string> popups = CurrentGameStatus().popups;
      if (popups.empty()) return false;
      const auto hasClosed = [&] { return CurrentGameStatus().popups != popups; };
      Do("back");
      if (!Within(_session, kCloseSeconds, hasClosed)) {
        if (const std::optional<Vec2> closer = Closer()) Tap(*closer);
        Within(_session, kCloseSeconds, hasClosed);
      }
      if (isSentAgain()) return true;
    }
    return IsResentFrom(_start);
  }

  // Where a refusal passed over in silence let the page go on past what sent it, as a talk goes
  // on to its next lines: waits, pressing nothing, for the page to send the refused path by itself
  // as it goes on. Whether that was the very request again; nothing, where it sent neither it nor
  // another of its path.
  std::optional<bool> AwaitSentByItself() {
    if (!Within(_session, kSettleSeconds, [&] { return IsOwnSentFrom(_start); })) {
      return std::nullopt;
    }
    return IsResentFrom(_start);
  }

  // Until the page that the player lands on has come in, and returns which it is. A page that
  // leads to another by itself, as a movie that plays to its end leads to the story after it, is
  // judged on the page that it leads to.
  std::string Land() {
    for (int arrival = 0; arrival < kMostArrivals; ++arrival) {
      const std::string page = Arrive();
      LookForRestlessness();
      if (CurrentGameStatus().page == page) break;
    }
    return CurrentGameStatus().page;
  }

  // A page that changes by itself, as a carousel does, is judged by its page, views and popups,
  // and by its lines unless they change by themselves too. A road that led to another page is
  // judged by how that one stands.
  void LookForRestlessness() {
    const std::string before = Pressable();
    const std::vector<std::string> linesBefore = CurrentGameStatus().lines;
    _session.RunSeconds(kAnswerSeconds);
    InReach();
    _isRestless = Pressable() != before;
    _areLinesRestless = CurrentGameStatus().lines != linesBefore;
  }

  // How the page answered: by what sent the refused request (`sender`, when it is still there)
  // or else by a control of its own (`kOwn`); by neither though the sender is there (`kDead`);
  // or only by one of the header or by the back key. `answerer` is what answered, and `judgedBy`
  // the rule that judged it. A page that holds nothing to press answers by the back key only where
  // it never held anything (`heldPresses`): one that the refusal emptied is deaf.
  Answer Try(const Sender& sender, bool heldPresses, std::string& answerer,
             std::string_view& judgedBy) {
    const auto look = [&] {
      return SceneOf(_isRestless ? std::vector<Control>{} : ReachableControls(Gesture::Press),
                     !_areLinesRestless);
    };

    std::vector<Control> controls = ReachableControls(Gesture::Press);
    const auto others = std::ranges::stable_partition(controls, IsOwn).begin();
    const std::size_t own = others - controls.begin();
    std::string before = look();
    std::size_t from = LogLength(_session);
    // What a press opens stays; a download's indicator comes and goes by itself. A request answers
    // only where the press sent it, not where the game sends it by itself.
    const auto hasAnswered = [&] {
      if (!PressedPathsFrom(from).empty()) return true;
      if (look() == before) return false;
      Settle(_session);
      return look() != before || !PressedPathsFrom(from).empty();
    };
    const auto answers = [&] {
      if (!Within(_session, kAnswerSeconds, hasAnswered)) return false;
      return look() != before || !SentFrom(from).empty();
    };
    const auto again = [&] {
      before = look();
      from = LogLength(_session);
    };

    // Another control of the page does not stand in for it.
    // The sender answers by sending its own request again. One that only changes what shows, as
    // the next line of a message after a refusal passed over in silence, has answered too, though
    // it has not brought the player back.
    const auto bySender = [&](const std::function<void()>& press) {
      if (SendsOwn(press) || _isAnsweredOtherwise) return Answer::kOwn;
      if (!_inPlace.empty() || look() == before) return Answer::kDead;
      Settle(_session);
      return look() != before ? Answer::kOwn : Answer::kDead;
    };
    judgedBy = rule::kSender;
    if (sender.isBackKey) {
      answerer = "the back key that sent it";
      return bySender([&] { Do("back"); });
    }
    if (const std::optional<Vec2> point = sender.PointAmong(controls)) {
      answerer = "the control that sent it";
      const Answer answer = bySender([&] { Tap(*point); });
      if (answer == Answer::kDead && !_inPlace.empty() && IsSteppedRoundToOwn(sender)) {
        answerer = kSteppedRound;
        return Answer::kOwn;
      }
      return answer;
    }
    // A page that holds nothing to press, as one that is only read, answers by the back key. One
    // whose controls are covered, hidden or gone is judged as any other.
    if (own == 0 && HoldsNothingToPress()) {
      if (heldPresses) {
        judgedBy = rule::kEmptied;
        answerer = "nothing to press";
        return Answer::kDead;
      }
      judgedBy = rule::kNothingElse;
      Do("back");
      answerer = "the back key, the page having nothing else";
      if (answers()) return Answer::kOwn;
      again();
    }
    judgedBy = rule::kPageControls;
    for (std::size_t index = 0; index < std::min(controls.size(), kMostControls); ++index) {
      Tap(controls[index].point);
      if (!answers()) {
        again();
        continue;
      }
      answerer = controls[index].key;
      if (index < own && IsResentFrom(from)) _pageSender = _session.lastPress;
      return index < own ? Answer::kOwn : Answer::kOther;
    }
    Do("back");
    answerer = "the back key";
    return answers() ? Answer::kOther : Answer::kNone;
  }

  // Where the control that sent the refused request is gone with the popup that held it: takes
  // again the presses that led to it, from the last one made where the player stands now, and
  // then presses it. A press is made again where its page, views and popups are open and its
  // control is in reach: a banner that came and went meanwhile changes nothing. Of the controls of
  // its key, it goes to the one that reads as its own read, as the tab of that name in a wheel that
  // stands otherwise now, or else to another that reads so, as the mark of the chosen tab, before
  // the one nearest its place. Each press on the road has to bring the next one's place, and the
  // sender has to send again: opening something, as it did on its way to the request, is no
  // answer of its own. What was typed after a press is typed again, a long press is made long
  // again and a drag is dragged again, and the turns of the wheel before a press (`senderTurns`
  // before the sender's) are turned again where they were made, as a player scrolls a list again
  // to bring a cell into sight. Where no press was made where the player stands now, no road is
  // known, nor where the road reaches the sender and it is not to be pressed (`isSenderPressed`).
  std::optional<Answer> TryRoad(const std::vector<Session::Press>& road, const Sender& sender,
                                const std::string& senderPlace,
                                const std::vector<Session::Turn>& senderTurns,
                                std::string& answerer, bool isSenderPressed = true) {
    // Which control of its key it goes to is chosen as it is made; here one in reach is enough.
    const auto isAt = [](const Session::Press& press) {
      if (SceneOf({}, false) != press.place) return false;
      return press.way || Sender{.key = press.key,
                                 .point = press.point,
                                 .reading = press.reading,
                                 .cellReading = press.cellReading}
                              .PointAmong(ReachableControls(Gesture::Press));
    };
    // A drag takes a list on from where it stands, which the player may have moved since: the
    // road starts at a press.
    const auto start = std::ranges::find_if(road.rbegin(), road.rend(), [&](const auto& press) {
      return !press.isBackKey && !press.key.empty() && !press.way && isAt(press);
    });
    if (start == road.rend()) return std::nullopt;
    std::vector<const Session::Press*> presses = WithoutRoundTrips(start.base() - 1, road.end());
    const Session::Press last{
        .key = sender.key, .point = sender.point, .place = senderPlace, .turns = senderTurns};
    presses.push_back(&last);
    // The next press lands on a control at rest, not on one that an opening still carries.
    const auto reaches = [&](const std::function<bool()>& isThere) {
      Within(_session, kAnswerSeconds, isThere);
      Settle(_session);
      return isThere();
    };
    std::vector<std::string> names;
    // The list that the first press's turns scrolled may have sprung back since, as one that the
    // refusal's closing filled again: they are turned again where it no longer stands as they
    // left it, to bring that very cell into sight.
    const std::vector<Session::Turn>& firstTurns = presses.front()->turns;
    if (!firstTurns.empty() && firstTurns.back().scrolled &&
        ScrolledAt(firstTurns.back().point) != firstTurns.back().scrolled) {
      for (const Session::Turn& turn : firstTurns) {
        if (SceneOf({}, false) != turn.place) break;
        Turn(turn.point, turn.notches);
        const Vec2 place = FlipY(turn.point);
        names.push_back(
            fmt::format("the wheel at {:.1f} {:.1f} by {}", place.x, place.y, turn.notches));
      }
      Settle(_session);
    }
    for (std::size_t index = 0; index + 1 < presses.size(); ++index) {
      const Session::Press& press = *presses[index];
      const Sender control{.key = press.key,
                           .point = press.point,
                           .reading = press.reading,
                           .cellReading = press.cellReading};
      const std::optional<Vec2> point = press.way
                                            ? std::optional<Vec2>(press.point)
                                            : control.PointAmong(ReachableControls(Gesture::Press));
      if (!point) return std::nullopt;
      const std::string before = PressScene();
      const std::size_t from = LogLength(_session);
      std::string name;
      if (press.way) {
        Drag(*point, *press.way, press.isFling);
        const Vec2 from = FlipY(*point);
        name = fmt::format("a drag from {:.1f} {:.1f} by {:.1f} {:.1f}", from.x, from.y,
                           press.way->x, -press.way->y);
      } else {
        Tap(*point, press.isHold ? kHoldSeconds : 0);
        name = control.Name();
      }
      if (press.isErased) Do("erase");
      if (!press.typed.empty()) Do("type {}", press.typed);
      if (!press.composing.empty()) Do("compose {}", press.composing);
      names.push_back(name);
      const Session::Press& next = *presses[index + 1];
      bool isTurned = true;
      for (const Session::Turn& turn : next.turns) {
        isTurned = reaches([&] { return SceneOf({}, false) == turn.place; });
        if (!isTurned) break;
        Turn(turn.point, turn.notches);
        const Vec2 place = FlipY(turn.point);
        names.push_back(
            fmt::format("the wheel at {:.1f} {:.1f} by {}", place.x, place.y, turn.notches));
      }
      const bool isNextReached = isTurned && reaches([&] { return isAt(next); });
      // A press on the road that sends the refused request again, as the title's touch that signs
      // in again after the sign-in was turned away, has brought it back, wherever it leads.
      if (IsOwnSentFrom(from)) {
        _hasSentOwn = true;
        _roadSender = press;
        answerer =
            fmt::format("{}, on the road to the control that sent it, which sends it again", name);
        return Answer::kOwn;
      }
      if (isNextReached) continue;
      // The row that the next press was made in is gone from its list, as an application that was
      // approved before the refused refresh: the player cannot make that press again.
      if (!next.cellReading.empty() && next.cellReading != next.reading &&
          SceneOf({}, false) == next.place &&
          Sender{.key = next.key, .point = next.point}.PointAmong(
              ReachableControls(Gesture::Press))) {
        answerer = fmt::format(
            "{}, on the road to the control that sent it, after which no cell "
            "reads 「{}」 as the one pressed did",
            name, next.cellReading);
        return Answer::kOwn;
      }
      // A game that has taken another way since, as a start that no longer asks what it asked
      // then, has answered the press; only a press that brings nothing is dead.
      if (PressScene() != before || !SentFrom(from).empty()) {
        answerer =
            fmt::format("{}, on the road to the control that sent it, which leads elsewhere", name);
        return Answer::kOwn;
      }
      answerer = fmt::format("{} on the road to it brings nothing again", name);
      _isRoadBroken = true;
      return Answer::kDead;
    }
    if (!isSenderPressed) {
      fmt::print(
          "sweep: the road stops before the control that sent it, whose own request went "
          "through before the refused one: {}\n",
          sender.Name());
      return std::nullopt;
    }
    const std::string page = CurrentGameStatus().page;
    const std::optional<bool> isSent = SendsAgain(sender);
    if (!isSent) return std::nullopt;
    answerer =
        fmt::format("the control that sent it, reached again by {}{}", RoadName(names), _inPlace);
    if (*isSent) return Answer::kOwn;
    if (!_inPlace.empty()) return Answer::kDead;
    // A control of that key that takes the player to another page is not dead, whatever it led to
    // then: the road may have brought another cell of a list there, as one scrolled otherwise, or
    // the game may have gone on, as a mission that now leads elsewhere. Judging the page that it
    // led to would judge neither the sender nor the page where the refusal left the player.
    Settle(_session);
    const std::string landing = CurrentGameStatus().page;
    if (landing != page && landing != PageName::kTitle) {
      answerer += ", which leads elsewhere";
      return Answer::kOwn;
    }
    return Answer::kDead;
  }

  // Where the press that sent the refused request opened something as it sent, as a view over the
  // page or the next part of the page, and the refusal left it so: leaves it as a player would,
  // by the back key while a view is open that was not open at the press, or else by a control that
  // came with it and closes it or goes back, until the press's place (`senderPlace`) is back with
  // the control in reach. That control then has to send again: opening the same once more is no
  // answer, since it did that on its way to the request. Nothing, where no way out leads back
  // there, as where the only way out leaves the page.
  std::optional<Answer> TryLeaving(const Sender& sender, const std::string& senderPlace,
                                   const std::vector<std::string>& senderViews,
                                   const std::string& senderScene, const std::string& opened,
                                   std::string& answerer) {
    const std::string page = CurrentGameStatus().page;
    const auto isBack = [&] {
      return SceneOf({}, false) == senderPlace &&
             sender.PointAmong(ReachableControls(Gesture::Press));
    };
    std::vector<std::string> ways;
    for (int leaving = 0; leaving < kMostClosings && !isBack(); ++leaving) {
      const std::string before = PressScene();
      const auto hasLeft = [&] { return PressScene() != before; };
      bool hasMoved = false;
      if (!Missing(CurrentGameStatus().views, senderViews).empty()) {
        Do("back");
        ways.emplace_back("the back key");
        hasMoved = Within(_session, kCloseSeconds, hasLeft);
      }
      if (!hasMoved) {
        const std::optional<Control> way = WayOut(senderScene);
        if (!way) break;
        Tap(way->point);
        ways.push_back(way->key);
        if (!Within(_session, kCloseSeconds, hasLeft)) break;
      }
      Settle(_session);
      if (CurrentGameStatus().page != page) return std::nullopt;
    }
    const std::optional<bool> isSent = isBack() ? SendsAgain(sender) : std::nullopt;
    if (!isSent) return std::nullopt;
    const std::string how = ways.empty() ? std::string("in reach again")
                                         : fmt::format("reached again by leaving {} by {}", opened,
                                                       fmt::join(ways, ", "));
    answerer =
        fmt::format("{}, {}{}", *isSent ? std::string("the control that sent it") : sender.Name(),
                    how, _inPlace);
    return *isSent ? Answer::kOwn : Answer::kDead;
  }

  // The dice as they stood at the press that sent the refused request, where one did.
  void SetSenderDice(std::string dice) { _senderDice = std::move(dice); }

  // Whether the last road stopped at a press before the sender, which brought nothing.
  bool IsRoadBroken() const { return _isRoadBroken; }
  // Whether a press of the sender, on its road or in reach, sent its own request again.
  bool HasSentOwn() const { return _hasSentOwn; }
  // The press on the road, before the sender, that sent its request again, if one did.
  const std::optional<Session::Press>& RoadSender() const { return _roadSender; }
  // The press of the page's own controls that answered by sending the very request again, if one
  // did.
  const std::optional<Session::Press>& PageSender() const { return _pageSender; }
  // What the sender's last press sent in place of its own request: ", which sends …", or empty.
  const std::string& InPlace() const { return _inPlace; }

  // A switch that steps through the parts of a page, as the tabs of a board, names the next part
  // and sends its request as it is pressed: it is pressed on, round its parts, and answers where it
  // comes to the refused part and sends it again. One that comes round to what it has read already
  // on the way, or sends nothing, has not come back to it.
  bool IsSteppedRoundToOwn(const Sender& sender) {
    std::set<std::string> read;
    for (int step = 0; step < kMostSteps; ++step) {
      const std::optional<Vec2> point = sender.PointAmong(ReachableControls(Gesture::Press));
      if (!point) return false;
      std::string reading = ControlReadingAt(*point);
      if (reading.empty() || !read.insert(std::move(reading)).second) return false;
      if (SendsOwn([&] { Tap(*point); })) return true;
      if (_inPlace.empty()) return false;
    }
    return false;
  }

  void PrintSteps() const {
    fmt::print("These steps followed the refusal:\n");
    for (const std::string& line : _steps) fmt::print("  {}\n", line);
  }

 private:
  template <class... Args>
  void Do(fmt::format_string<Args...> format, Args&&... args) {
    _steps.push_back(fmt::format(format, std::forward<Args>(args)...));
    RunSteps(_session, _steps.back());
  }

  // A tap, or a long press where `heldSeconds` says so.
  void Tap(Vec2 point, double heldSeconds = 0) {
    Do("wait seconds {}", kPressGuardSeconds);
    Do("touch 0 down {:.1f} {:.1f}", point.x, FlipY(point).y);
    if (heldSeconds > 0) Do("wait seconds {}", heldSeconds);
    Do("wait frames 2");
    Do("touch 0 up {:.1f} {:.1f}", point.x, FlipY(point).y);
    Do("wait frames 1");
  }

  // A drag from `from` by `way`, lifted on the move where it is a fling, as the drive drags.
  void Drag(Vec2 from, Vec2 way, bool isFling) {
    Do("wait seconds {}", kPressGuardSeconds);
    const Vec2 start = FlipY(from);
    Do("{} at {:.1f} {:.1f} {:.1f} {:.1f}", isFling ? "fling" : "drag", start.x, start.y, way.x,
       -way.y);
  }

  void Turn(Vec2 point, float notches) {
    Do("wheel at {:.1f} {:.1f} {}", point.x, FlipY(point).y, notches);
  }

  // Presses the control that sent the refused request, where it is in reach, and tells whether it
  // sent its own request again.
  std::optional<bool> SendsAgain(const Sender& sender) {
    const std::optional<Vec2> point = sender.PointAmong(ReachableControls(Gesture::Press));
    if (!point) return std::nullopt;
    return SendsOwn([&] { Tap(*point); }) || _isAnsweredOtherwise;
  }

  // Makes the press, and tells whether the refused request's own path went out after it within
  // the time to answer. Another request is no answer of its own: it is kept, as sent in its place.
  // The dice are set back as they stood at the press that sent it, which may draw as it sends.
  bool SendsOwn(const std::function<void()>& press) {
    const std::size_t from = LogLength(_session);
    _inPlace.clear();
    _isAnsweredOtherwise = false;
    if (!_senderDice.empty()) Random::SetState(_senderDice);
    press();
    if (Within(_session, kAnswerSeconds, [&] { return IsOwnSentFrom(from); })) {
      _hasSentOwn = true;
      return true;
    }
    const std::vector<std::string> others = SentFrom(from);
    _isAnsweredOtherwise = !others.empty() && _mayAnswerOtherwise;
    if (!others.empty() && !_mayAnswerOtherwise) {
      _inPlace = fmt::format(", which sends {} in place of its own", fmt::join(others, ", "));
    }
    return false;
  }

  // The paths of the requests to the API since the log stood at `from` that may be a press's: a
  // path that the game has sent since the refusal with no press before it, as a page's timer or a
  // retry of its own sends it, is the game's, whatever was pressed.
  std::vector<std::string> PressedPathsFrom(std::size_t from) const {
    std::vector<std::string> paths = ApiPathsFrom(_session, from);
    std::erase_if(paths, [&](const std::string& path) { return _unpressed.contains(path); });
    return paths;
  }

  // The requests to the API that the press made as the log stood at `from` sent. What went out
  // after it is watched a while with nothing pressed: a path that the game then sends again by
  // itself, as a timer does whose turn fell just after the press, was never the press's.
  std::vector<std::string> SentFrom(std::size_t from) {
    std::vector<std::string> sent = PressedPathsFrom(from);
    if (sent.empty()) return sent;
    _session.RunSeconds(kUnpressedSendsSeconds);
    std::erase_if(sent, [&](const std::string& path) { return _unpressed.contains(path); });
    return sent;
  }

  // Whether the refused request's path has gone out since the log stood at `from`.
  bool IsOwnSentFrom(std::size_t from) const {
    return std::ranges::any_of(ApiPathsFrom(_session, from),
                               [&](const std::string& path) { return path == _ownPath; });
  }

  // Whether the refused request itself, its path and what it asks, has gone out since then.
  bool IsResentFrom(std::size_t from) const {
    if (!_session.HasServer()) return false;
    const server::Server& server = _session.Server();
    for (std::size_t index = from; index < server.RequestCount(); ++index) {
      const server::LoggedRequest request = server.RequestAt(index);
      if (request.path == _ownPath && AskedBy(request) == _ownBody) return true;
    }
    return false;
  }

  // Until the page has come in, and returns which it is.
  std::string Arrive() {
    Settle(_session);
    // A line that is typed out is judged once it is whole; a sample that types itself again and
    // again never is.
    Within(_session, kTypingSeconds, [] { return !CurrentGameStatus().isTyping; });
    // A page that is still on its way, behind the curtain, has nothing to press yet.
    Within(_session, kSettleSeconds, [] { return !ReachableControls(Gesture::Press).empty(); });
    AwaitArrival();
    return CurrentGameStatus().page;
  }

  static std::string Pressable() { return SceneOf(ReachableControls(Gesture::Press), false); }

  // Waits for something to press: a download's indicator, for one, covers the page a moment.
  void InReach() {
    Within(_session, kAnswerSeconds, [] { return !ReachableControls(Gesture::Press).empty(); });
  }

  // A page that is still coming in, as a draw's intro does, brings new kinds of controls in reach
  // as it comes; it is tried once they hold. A carousel only moves the same kinds about.
  void AwaitArrival() {
    for (double waited = 0; waited < kSettleSeconds; waited += kAnswerSeconds) {
      const std::set<std::string> kinds = KindsInReach();
      _session.RunSeconds(kAnswerSeconds);
      InReach();
      if (KindsInReach() == kinds) return;
    }
  }

  // The handlers of the controls in reach, wherever they lie and however many there are.
  static std::set<std::string> KindsInReach() {
    std::set<std::string> kinds;
    for (const Control& control : ReachableControls(Gesture::Press)) {
      for (const std::string& word : Split(control.key, " ")) {
        if (word.starts_with("On") && !Contains(word, "/")) kinds.emplace(word);
      }
    }
    return kinds;
  }

  // Whether it lies in the page or in one of its views or popups, rather than in the header that
  // every page shares.
  static bool IsOwn(const Control& control) { return !Contains(control.key, kHeader); }

  // A control in reach that was not at the press whose scene was `scene`, and whose handler closes
  // something or goes back: the way out of what that press opened.
  static std::optional<Control> WayOut(const std::string& scene) {
    for (const Control& control : ReachableControls(Gesture::Press)) {
      if (!IsOwn(control) || Contains(scene, control.key)) continue;
      for (const std::string& word : Split(control.key, " ")) {
        if (word.starts_with("On") && (Contains(word, "Close") || Contains(word, "Back"))) {
          return control;
        }
      }
    }
    return std::nullopt;
  }

  static bool HoldsNothingToPress() {
    const GameStatus status = CurrentGameStatus();
    return !status.hasPresses && status.views.empty() && status.popups.empty();
  }

  static std::optional<Vec2> Closer() {
    for (const std::string_view name : kClosers) {
      if (const std::optional<Target> target = FindTarget(name, Gesture::Press)) {
        return target->point;
      }
    }
    const std::vector<Control> controls = ReachableControls(Gesture::Press);
    if (controls.empty()) return std::nullopt;
    return controls.front().point;
  }

  Session& _session;
  std::string _ownPath;
  std::string _ownBody;
  std::string _senderDice;
  // Whether another request of the sender than the refused one answers, as where the game passes
  // the refusal over in silence and may rightly lead on, or where the refused one followed
  // another of the same press, which the press sends first.
  bool _mayAnswerOtherwise = false;
  const std::set<std::string>& _unpressed;
  // The log's length as the trial began, the refused request in it.
  std::size_t _start = 0;
  std::vector<std::string> _steps;
  bool _isRestless = false;
  bool _areLinesRestless = false;
  bool _isRoadBroken = false;
  bool _hasSentOwn = false;
  std::optional<Session::Press> _roadSender;
  std::optional<Session::Press> _pageSender;
  std::string _inPlace;
  // Whether the last press sent another request, where that answers.
  bool _isAnsweredOtherwise = false;
};

// What took the sender out of reach where no view opened over it: something that lies over it
// where it still shows, as a blocker that shows nothing, or else the next part of the page.
std::string Cover(const Sender& sender) {
  const std::optional<Vec2> point = sender.PointAmong(VisibleControls(Gesture::Press));
  if (!point) return "the next part of the page";
  std::string cover = ControlKeyAt(*point);
  if (cover.empty()) cover = NodePathAt(*point);
  return cover.empty() ? std::string("the next part of the page")
                       : fmt::format("{}, which lies over it", cover);
}

}  // namespace

std::vector<const Session::Press*> WithoutRoundTrips(
    std::vector<Session::Press>::const_iterator first,
    std::vector<Session::Press>::const_iterator end) {
  const std::vector<Session::Press>::const_iterator begin = first;
  std::vector<const Session::Press*> kept;
  for (auto press = begin; press != end; ++press) {
    // The last later press made where this one was, after one that left it.
    auto back = end;
    bool hasLeft = false;
    for (auto later = press + 1; later != end; ++later) {
      hasLeft |= later->place != (later - 1)->place;
      if (hasLeft && later->place == press->place) back = later;
    }
    if (back != end) press = back;
    kept.push_back(&*press);
  }
  return kept;
}

bool LeadsToTitle(std::string_view fault, bool isTutorialDone, int closeOnlyMaintenanceCode) {
  Arguments words(fault);
  if (words.Accept("status")) return true;
  if (!words.Accept("code")) return false;
  const int code = words.Integer();
  using enum AppliEnum::ServerErrorType;
  switch (static_cast<AppliEnum::ServerErrorType>(code / kCodesPerType)) {
    case POPUP_CLOSE_ONLY:
      return !isTutorialDone;
    case POPUP_IGNORE:
      return false;
    case POPUP_MAINTENANCE:
      // The tutorial goes no further than the step that was turned away, so even the notice
      // that only closes leads to the title there.
      return code != closeOnlyMaintenanceCode || !isTutorialDone;
    default:
      return true;
  }
}

bool IsPassedOver(std::string_view fault) {
  Arguments words(fault);
  return words.Accept("code") &&
         static_cast<AppliEnum::ServerErrorType>(words.Integer() / kCodesPerType) ==
             AppliEnum::ServerErrorType::POPUP_IGNORE;
}

Refusal ReadRefusal(std::string_view text) {
  Arguments words(text);
  Refusal refusal;
  refusal.life = words.Integer();
  refusal.path = words.Word();
  refusal.passes = words.Integer();
  refusal.fault = words.Text();
  if (refusal.life < 0 || refusal.passes < 0 || refusal.fault.empty()) {
    throw StepError("a refusal is LIFE PATH PASSES FAULT");
  }
  // So that a mistyped fault shows before anything runs.
  ReadStep({.text = fmt::format("server fail {} {}", refusal.path, refusal.fault)});
  return refusal;
}

SweepWatch::SweepWatch(Session& session, const SweepOptions& options, int life)
    : _session(session), _options(options), _life(life) {
  if (IsRefusing() && !_options.diceFile.empty()) ReadJourneysDice();
  if (_session.IsServerApart()) return;
  if (IsRefusing()) {
    for (const std::string_view error : kTransferErrors) _session.Errors().Allow(error.data());
    const Refusal& refusal = *_options.refusal;
    RunSteps(_session, fmt::format("server fail {} {} after {}", refusal.path, refusal.fault,
                                   refusal.passes));
  }
  if (!IsRefusing() && _options.requestsFile.empty()) return;
  _session.runFrame = [this, frame = _session.runFrame](Engine& engine) {
    _bannersBeforeFrame = QueuedBanners();
    frame(engine);
    LookAtRequests();
    LookAtBanners();
  };
}

SweepWatch::~SweepWatch() {
  SetOutOfSight(nullptr);
  if (!_diceListing.empty()) std::ofstream(_options.diceFile, std::ios::app) << _diceListing;
  if (_listing.empty()) return;
  std::ofstream(_options.requestsFile, std::ios::app) << _listing;
}

void SweepWatch::ReadJourneysDice() {
  std::ifstream file(_options.diceFile);
  int life = 0;
  std::size_t step = 0;
  std::string dice;
  while (file >> life >> step && std::getline(file >> std::ws, dice)) {
    if (life == _life) _journeysDice[step] = dice;
  }
}

void SweepWatch::BeforeStep(std::size_t step) {
  if (!IsBack()) return;
  const auto dice = _journeysDice.find(step);
  _session.diceOfNextPress = dice == _journeysDice.end() ? std::string() : dice->second;
}

void SweepWatch::AfterStep(std::size_t step, std::size_t pressesBefore) {
  if (_options.refusal || _options.diceFile.empty() || _session.presses.size() <= pressesBefore) {
    return;
  }
  _diceListing += fmt::format("{} {} {}\n", _life, step, _session.presses[pressesBefore].dice);
}

bool SweepWatch::IsRefusing() const {
  return _options.refusal && _options.refusal->life == _life;
}

void SweepWatch::LookAtRequests() {
  if (!_session.HasServer()) return;
  const server::Server& server = _session.Server();
  // A server started again keeps a log of its own.
  if (&server != _server || server.RequestCount() < _seen) {
    _server = &server;
    _seen = 0;
  }
  const std::vector<std::string> paths = server.RequestPaths(_seen);
  if (paths.empty()) return;
  // The log only grows, so this covers every path taken.
  const std::vector<bool> struck = server.FaultsStruck(_seen);
  _seen += paths.size();
  const std::string page = CurrentGameStatus().page;
  const bool isPressed = Time::Now(Clock::Real) - _session.lastPress.time <= kPressToRequestSeconds;
  if (_session.lastPress.time != _countedPressTime) {
    _countedPressTime = _session.lastPress.time;
    _sincePress = 0;
  }
  for (std::size_t index = 0; index < paths.size(); ++index) {
    const std::string& path = paths[index];
    if (!_options.requestsFile.empty()) {
      // A request that a fault of the script's own struck is marked, for the sweep's plan.
      _listing += fmt::format("{} {} {}{}\n", _life, PageOrDash(page), path,
                              struck[index] ? " refused" : "");
    }
    const bool isOwn = IsRefusing() && Contains(path, _options.refusal->path);
    if (_isRefused && !isPressed && path.starts_with("/api/")) _unpressedPaths.insert(path);
    const std::size_t at = _seen - paths.size() + index;
    if (_isRefused && path == _refusedPath) {
      NoteResent(at);
      NoteSentAgain(path);
    }
    if (isOwn && ++_matching == _options.refusal->passes + 1) {
      _refusedSincePress = _sincePress;
      _refusedAt = at;
      _refusedPath = path;
      _refusedBody = AskedBy(server.RequestAt(at));
      _refusedDice = Random::State();
      _bannersBeforeResend = _bannersBeforeFrame;
    }
    if (path.starts_with("/api/")) ++_sincePress;
  }
  if (IsRefusing() && !_isRefused && _matching > _options.refusal->passes) {
    _isRefused = true;
    _isOnTheRoad = true;
    _refusedMatching = _matching;
    const Session::Press& press = _session.lastPress;
    std::vector<Session::Press> road = _session.presses;
    if (!road.empty()) road.pop_back();
    _struck = {.page = page,
               .control = isPressed && !press.isBackKey ? press.key : std::string(),
               .point = press.point,
               .isBackKey = isPressed && press.isBackKey,
               .scene = press.scene,
               .place = press.place,
               .pressPage = press.page,
               .views = press.views,
               .popups = press.popups,
               .road = std::move(road),
               .turns = press.turns,
               .isFirstSincePress = _refusedSincePress == 0,
               .isTutorialDone = ServerData::userInfo->IsCompleteTutorial(),
               .dice = isPressed ? press.dice : std::string(),
               .reading = press.reading};
    fmt::print("sweep: refused {} on {}\n", _options.refusal->path, PageOrDash(page));
    std::fflush(stdout);
    throw Refused{};
  }
}

void SweepWatch::NoteResent(std::size_t index) {
  if (_resentAt) return;
  _bannersBeforeResend = _bannersBeforeFrame;
  if (AskedBy(_session.Server().RequestAt(index)) != _refusedBody) return;
  _resentAt = index;
  Random::SetState(_refusedDice);
}

void SweepWatch::NoteSentAgain(const std::string& path) {
  const double now = Time::Now(Clock::Real);
  if (now - _session.lastPress.time <= kPressToRequestSeconds) return;
  _unpressedSends.push_back(now);
  std::erase_if(_unpressedSends, [&](double time) { return now - time > kUnpressedSendsSeconds; });
  if (std::ssize(_unpressedSends) < kMostUnpressedSends) return;
  throw StepError(fmt::format("{} is sent again and again with no press: {} times in {:.1f} s",
                              path, _unpressedSends.size(), now - _unpressedSends.front()));
}

void SweepWatch::Judge(std::string verdict) {
  _verdict = std::move(verdict);
  fmt::print("sweep: {}\n", _verdict);
}

bool SweepWatch::GoesOn(std::string_view waitingStep) {
  const Refusal& refusal = *_options.refusal;
  Trial trial(_session, _refusedPath, _refusedBody,
              IsPassedOver(refusal.fault) || !_struck.isFirstSincePress, _unpressedPaths);
  trial.SetSenderDice(_struck.dice);
  // A request that the game sent again, as a retry does, and that went through, has been
  // answered, and the player stands where the journey would have them: what sent it may rightly
  // have nothing more to do, and the rest of the journey judges the page, at once.
  const bool isSentAgain = trial.CloseAll();
  const std::string landing = isSentAgain ? CurrentGameStatus().page : trial.Land();
  const bool isThrown =
      landing == PageName::kTitle && !_struck.page.empty() && _struck.page != PageName::kTitle &&
      _struck.page != kDownloadPage &&
      !LeadsToTitle(refusal.fault, _struck.isTutorialDone,
                    ConstantMasterAccessor::GetIntValue(ConstantId::kCloseOnlyMaintenanceCode));
  if (isThrown) {
    Judge(fmt::format("thrown to the title from {} by {}", _struck.page, refusal.fault));
    trial.PrintSteps();
    return false;
  }
  // The game thrown to the title stands far from where the journey would have it, whatever it
  // sends there.
  const std::string_view toTitle = landing == PageName::kTitle && _struck.page != PageName::kTitle
                                       ? "the refusal led to the title"
                                       : "";
  if (isSentAgain) {
    Judge(fmt::format("answers on {}: the game sent it again [by {}]",
                      PageOrDash(CurrentGameStatus().page), rule::kSentAgain));
    NotBack(toTitle);
    return true;
  }
  // So has a press that had changed what can be pressed, or what its own control reads, as a tab
  // that it brought to the front or a switch that now names the next, where the refusal left it so.
  const Sender struckSender{
      .key = _struck.control, .point = _struck.point, .isBackKey = _struck.isBackKey};
  const std::optional<Vec2> senderPoint =
      struckSender.PointAmong(ReachableControls(Gesture::Press));
  // A page that shows and hides a control by itself, as the items that fade in and out over a
  // draw's cards, comes back in its own time to what could be pressed at the press.
  const auto isPressScene = [&] { return PressScene() == _struck.scene; };
  const bool isUndone = (!senderPoint || ControlReadingAt(*senderPoint) == _struck.reading) &&
                        (isPressScene() || (senderPoint && SceneOf({}, false) == _struck.place &&
                                            Within(_session, kAnswerSeconds, isPressScene)));
  Sender sender;
  if (isUndone) sender = struckSender;
  std::string answerer;
  std::string_view judgedBy;
  std::optional<Answer> roadAnswer;
  // A sender that is gone with the popup or view that held it, which the closing or its own press
  // took away, is reached again by the road that led to it, on the page where it was. A popup's
  // frame holds its buttons, whatever it shows, so a popup open at the press that is closed now is
  // taken for the one that held it. A sender that is gone under what its own press opened as it
  // sent, as a view over the page or the next part of the page, is reached again by leaving that
  // or else by the road to it, and where neither leads back, the page is deaf: the player can never
  // press it again. One on a page that the refusal left, as a confirmation whose closing leads
  // home, is reached again by the road from where the player stands. One that is still in reach,
  // as a tab that its press brought to the front, has had its answer, and so has a press that led
  // to another page, whose coming in sent the request, or whose own request went through before
  // the refused one, as the last step of the tutorial before the home page's check. A player led
  // to the title is judged by what stands there.
  const GameStatus status = CurrentGameStatus();
  const bool isOwnSend = _struck.pressPage == _struck.page && _struck.isFirstSincePress;
  const bool isGone = !_struck.control.empty() && landing == _struck.page &&
                      !struckSender.PointAmong(ReachableControls(Gesture::Press));
  const bool isLeft = !_struck.control.empty() && !_struck.page.empty() &&
                      landing != _struck.page && landing != PageName::kTitle && isOwnSend;
  const std::vector<std::string> opened = Missing(status.views, _struck.views);
  const bool isViewClosed = !Missing(_struck.views, status.views).empty();
  bool isOutOfReach = false;
  // A switch that names the next part since its press is pressed round to the refused part; where
  // it never sends it again, the page's way on is judged.
  const bool isSwitched = !isLeft && senderPoint && !_struck.reading.empty() &&
                          ControlReadingAt(*senderPoint) != _struck.reading;
  if (isSwitched && trial.IsSteppedRoundToOwn(struckSender)) {
    judgedBy = rule::kSender;
    answerer = kSteppedRound;
    roadAnswer = Answer::kOwn;
    sender = struckSender;
  } else if (isLeft) {
    judgedBy = rule::kRoadFromAnotherPage;
    roadAnswer = trial.TryRoad(_struck.road, struckSender, _struck.place, _struck.turns, answerer);
    // The game may have gone on from where the road once led, as a mission done that no longer
    // leads to its way: only a sender that the road reaches and that stays dead makes the page
    // deaf. Otherwise the page where the player stands is judged.
    if (roadAnswer == Answer::kDead && trial.IsRoadBroken()) roadAnswer.reset();
    if (roadAnswer) sender = struckSender;
  } else if (!isUndone && isGone) {
    if (!Missing(_struck.popups, status.popups).empty() || (isViewClosed && opened.empty())) {
      judgedBy = rule::kRoadToAClosedPopup;
      // A sender whose own request went through before the refused one, as a trade put up before
      // the list that shows it, would do that again: only a press on the road that sends the
      // refused request brings the player back, as the title's touch that signs in once the
      // player's registration went through.
      roadAnswer = trial.TryRoad(_struck.road, struckSender, _struck.place, _struck.turns, answerer,
                                 _struck.isFirstSincePress);
    } else if (isOwnSend) {
      // A refusal passed over in silence may let the page go on past what sent it, as a talk goes
      // on to its end after a reply: the game's own way on, which sends its path again by itself.
      const bool hasGoneOn = opened.empty() && IsPassedOver(refusal.fault);
      if (hasGoneOn) {
        if (const std::optional<bool> isResent = trial.AwaitSentByItself()) {
          const std::string page = PageOrDash(CurrentGameStatus().page);
          if (*isResent) {
            Judge(fmt::format("answers on {}: the game sent it again [by {}]", page,
                              rule::kSentAgain));
            NotBack("");
          } else {
            Judge(fmt::format("answers on {}: the page went on past what sent it [by {}]", page,
                              rule::kWentOn));
            NotBack("the page went on past what sent it, and sent another request of its path");
          }
          return true;
        }
      }
      const std::string what =
          opened.empty() ? Cover(struckSender) : fmt::to_string(fmt::join(opened, ", "));
      fmt::print("sweep: the control that sent it is gone under {}: {}\n", what,
                 struckSender.Name());
      // Where the game went on past it in silence, its road is not taken again, which would do
      // again what the player did next, as a form's OK after the navigator's line: the page's own
      // way on is judged.
      if (!hasGoneOn) {
        judgedBy = rule::kLeaving;
        roadAnswer = trial.TryLeaving(struckSender, _struck.place, _struck.views, _struck.scene,
                                      what, answerer);
        // What it took away as it went, as the list of stamps that a post closes, or the view that
        // it replaced with the one that it opened, is opened again by the road to it.
        if (!roadAnswer) {
          judgedBy = rule::kRoadToWhatItsPressTook;
          roadAnswer =
              trial.TryRoad(_struck.road, struckSender, _struck.place, _struck.turns, answerer);
        }
        if (!roadAnswer) {
          isOutOfReach = true;
          judgedBy = rule::kOutOfReach;
          answerer = fmt::format("{}, under {}", struckSender.Name(), what);
        }
      }
    }
    if (roadAnswer) sender = struckSender;
  }
  if (isOutOfReach) {
    Judge(fmt::format("deaf: the control that sent it cannot be reached again on {}: {} [by {}]",
                      PageOrDash(CurrentGameStatus().page), answerer, judgedBy));
    trial.PrintSteps();
    return false;
  }
  if (!roadAnswer && CurrentGameStatus().page != landing) trial.LookForRestlessness();
  const bool heldPresses = _session.pagesThatHeldPresses.contains(CurrentGameStatus().page);
  const Answer answer =
      roadAnswer ? *roadAnswer : trial.Try(sender, heldPresses, answerer, judgedBy);
  _roadSender = trial.RoadSender();
  // A press of the page's own that sends the very request again, as the title's touch that
  // prepares again where the title's own preparation was refused, brings the player back where it
  // is the press that the journey's step was waiting to make; that step's press has been made.
  const bool isAwaitedPress = trial.PageSender() && Names(waitingStep, *trial.PageSender());
  if (isAwaitedPress) _roadSender = trial.PageSender();
  const std::string page = PageOrDash(CurrentGameStatus().page);
  switch (answer) {
    case Answer::kOwn:
      Judge(fmt::format("answers on {}: {} [by {}]", page, answerer, judgedBy));
      NotBack(
          !toTitle.empty() || trial.HasSentOwn() || isAwaitedPress
              ? std::string(toTitle)
              : fmt::format("{} answered, and nothing sent the refused request again", answerer));
      return true;
    case Answer::kDead:
      if (judgedBy == rule::kEmptied) {
        Judge(fmt::format("deaf: {} is left on {} [by {}]", answerer, page, judgedBy));
      } else {
        Judge(fmt::format("deaf: the control that sent it stays dead on {}: {} [by {}]", page,
                          roadAnswer ? answerer : sender.Name() + trial.InPlace(), judgedBy));
      }
      break;
    case Answer::kOther:
      Judge(fmt::format("deaf: only {} answers on {} [by {}]", answerer, page, judgedBy));
      break;
    case Answer::kNone:
      Judge(fmt::format("stuck: nothing answers on {} [by {}]", page, judgedBy));
      break;
  }
  trial.PrintSteps();
  return false;
}

void SweepWatch::NotBack(std::string_view why) {
  if (!why.empty()) {
    _notBack = why;
    fmt::print("sweep: not brought back: {}\n", why);
    return;
  }
  // What went out from the refused request to the one that sent it again is the sweep's, not the
  // journey's.
  if (_resentAt) {
    _session.uncountedRequests = {_refusedAt, *_resentAt};
    return;
  }
  const std::vector<std::string> paths = _session.Server().RequestPaths(_refusedAt + 1);
  const auto again =
      std::ranges::find_if(paths, [&](const std::string& path) { return path == _refusedPath; });
  _session.uncountedRequests = {_refusedAt, _refusedAt + 1 + (again - paths.begin())};
}

bool SweepWatch::WasMadeOnTheRoad(std::string_view step) const {
  return _roadSender && Names(step, *_roadSender);
}

bool SweepWatch::IsBack() const {
  return _isRefused && _notBack.empty();
}

void SweepWatch::LookAtBanners() {
  if (!_isOnTheRoad || !Engine::Exists()) return;
  // The road's banners are out of the journey's sight, not out of the sweep's.
  SetOutOfSight(nullptr);
  ForEachVisibleText([&](const Node& node, const Text&) {
    if (!Contains(node.Path(), kBanners) && !Contains(node.Path(), kTooltips)) return;
    if (std::string reading = ReadingOf(node); !reading.empty()) {
      _roadBanners.insert(std::move(reading));
    }
  });
  if (!_bannersHiddenSince) return;
  if (HaveRoadBannersGone()) {
    _bannersHiddenSince.reset();
    _isOnTheRoad = false;
    return;
  }
  SetOutOfSight(&AppliNotificationManager::instance->GetNode());
  if (Time::Now(Clock::Real) - *_bannersHiddenSince > kBannersSeconds) {
    throw StepError(fmt::format("a banner stays in sight after the road back: {}",
                                fmt::join(_roadBanners, ", ")));
  }
}

bool SweepWatch::HaveRoadBannersGone() const {
  // The queue shows them in turn. A host made anew since counts from nothing.
  return !AppliNotificationManager::exists() ||
         GoneBanners() >= std::min(_bannersBeforeResend, QueuedBanners());
}

void SweepWatch::LetBannersPass() {
  if (HaveRoadBannersGone()) {
    _isOnTheRoad = false;
    return;
  }
  _bannersHiddenSince = Time::Now(Clock::Real);
  SetOutOfSight(&AppliNotificationManager::instance->GetNode());
}

bool SweepWatch::WasReadOnTheRoad(std::string_view step) {
  constexpr std::string_view kWaitText = "wait text ";
  if (!step.starts_with(kWaitText)) return false;
  const std::string text(step.substr(kWaitText.size()));
  // While the road's banners still pass out of the journey's sight, the one that it waits for may
  // be among them: it is known once it has shown, or once they have all gone.
  while (_bannersHiddenSince && !_roadBanners.contains(text) && !IsTextVisible(text)) {
    _session.RunFrames();
  }
  const auto read = _roadBanners.find(text);
  if (read == _roadBanners.end() || IsTextVisible(text)) return false;
  _roadBanners.erase(read);
  fmt::print("sweep: a banner or tooltip read it on the road back: {}\n", step);
  return true;
}

void SweepWatch::ReportUnrefused() const {
  if (IsRefusing() && !_isRefused) fmt::print("sweep: never refused\n");
}

}  // namespace ostrel::drive
