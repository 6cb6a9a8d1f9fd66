// Refusing one request of a script, to see that the player can go on from wherever it leaves them.
//
//   ostrel-drive --requests /tmp/plaza.requests tests/journeys/circle_plaza.steps
//   ostrel-drive --refuse "1 /api/guild/plaza/list 2 code 100001" tests/journeys/circle_plaza.steps
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "tools/drive/session.h"

namespace ostrel::server {
class Server;
}

namespace ostrel::drive {

struct Refusal {
  // Counted from 0 by the `restart`s before it.
  int life = 0;
  // The request that comes after `passes` others whose path contains `path`, in that life.
  std::string path;
  int passes = 0;
  // As `server fail` reads it: "code 100001", "cut" and so on.
  std::string fault;
};

// Reads "LIFE PATH PASSES FAULT"; throws StepError.
Refusal ReadRefusal(std::string_view text);

// Whether the game's rule for this fault sends the player to the title: a code of a range whose
// popup leads there (a close-only one too while the tutorial is not done, and a maintenance code
// unless it is the one that only closes while the tutorial is done), and an error status. A lost
// connection and an answer that cannot be read leave the player where they were.
bool LeadsToTitle(std::string_view fault, bool isTutorialDone, int closeOnlyMaintenanceCode);

// Whether the game passes this fault over in silence: a code of that range.
bool IsPassedOver(std::string_view fault);

// The presses of a road from `first`, less its round trips: where the road left a place and came
// back to it, as a sign-in tried and turned away before the one that went through, it goes on from
// its last visit there. Presses that do not leave the place where they were made, as the fields of
// a form filled in turn, are kept.
std::vector<const Session::Press*> WithoutRoundTrips(
    std::vector<Session::Press>::const_iterator first,
    std::vector<Session::Press>::const_iterator end);

struct SweepOptions {
  // Each life appends to it a line "LIFE PAGE PATH" for each request, with the page on which it
  // went out; "-" stands for no page yet.
  std::filesystem::path requestsFile;
  std::optional<Refusal> refusal;
  // Lines "LIFE STEP DICE": the dice that each step of a life, counted from 0, made its first press
  // with. A run that refuses nothing appends them; a refusal's run reads them.
  std::filesystem::path diceFile;
};

// Thrown out of the frame in which the refused request reached the server, so that the script
// goes no further.
struct Refused {};

// Watches the requests of one life, from its construction on. It runs in the session's frames, so
// make it after whatever else takes a part in them.
class SweepWatch {
 public:
  SweepWatch(Session& session, const SweepOptions& options, int life);
  ~SweepWatch();
  SweepWatch(const SweepWatch&) = delete;
  SweepWatch& operator=(const SweepWatch&) = delete;

  bool IsRefusing() const;
  // After Refused: closes what the game shows and tries the page. Prints "sweep: …", keeps it as
  // the verdict, and returns whether the player can go on. The control whose request was refused
  // has to answer again, unless the game sent the very request again and it went through. Where it
  // is gone, as with the popup that held it, the presses that led to it are taken again from where
  // the player stands, and it has to send again; where no road leads back, a control of the page
  // that the player stands on has to answer. Where it is gone under what its own press opened, as
  // a view over the page, that is left as a player would leave it, and it has to send again; where
  // nothing leads back to it, the page is deaf. Where the closing led from its page to another,
  // the road to it is taken from there. A page that held controls and holds none after the refusal
  // is deaf. A player thrown to the title goes on only where the fault's rule leads there. The
  // verdict ends with the rule that judged it. `waitingStep` is the journey's step that had
  // pressed nothing when the refusal struck, if one had not.
  bool GoesOn(std::string_view waitingStep = {});
  const std::string& Verdict() const { return _verdict; }
  // After GoesOn: whether the player stands where the journey would have them after the step that
  // sent the refused request. Only where its own path went out again, once, by a press (the
  // sender's, the road's or a retry's) and went through is that so; the rest of the journey then
  // has to pass as it passes without the refusal. GoesOn says "sweep: not brought back: …" where
  // not.
  bool IsBack() const;
  // After the road back: whether the journey's step, which had pressed nothing when the refusal
  // struck, names the control that a press on the road pressed as it sent the refused request
  // again, as the title's touch that signs in, or the page's own control that it was waiting to
  // press and that sent the very request again: the road has made that step's press.
  bool WasMadeOnTheRoad(std::string_view step) const;
  // After the road back, before the journey goes on: the banners queued before the refused
  // request went out again are the road's, and go by out of the journey's sight, with what they
  // read kept; the journey goes on at once. A step throws StepError where one stays too long.
  void LetBannersPass();
  // Whether the journey's step waits for what a banner or a tooltip read on the road back, which
  // came and went before the journey could look for it: it passes for one such step, and says so.
  bool WasReadOnTheRoad(std::string_view step);
  // When the script ended without its refusal: says so.
  void ReportUnrefused() const;
  // Around each step of the life, the `step`th of it, which the session's presses stood at
  // `pressesBefore` as it began. Where nothing is refused, the dice of its first press are kept
  // for the dice file. Once the player is back, its first press is made with the dice that the
  // journey made it with: what the answer of the request sent again set off may draw otherwise
  // than what the journey's answer did, as a title's call that the journey heard and the road's
  // tap of the title passes by, and what the journey's presses draw after it, as a live's bonus
  // notes, is drawn as it was.
  void BeforeStep(std::size_t step);
  void AfterStep(std::size_t step, std::size_t pressesBefore);

 private:
  void LookAtRequests();
  // The dice of the journey's steps in this life, from the dice file.
  void ReadJourneysDice();
  // The refused request has gone out again, the `index`th of the server's log.
  void NoteResent(std::size_t index);
  // Keeps what the banners and tooltips in sight read, while on the road.
  void LookAtBanners();
  // Whether the road's banners have all gone by.
  bool HaveRoadBannersGone() const;
  // Throws StepError where the refused path goes out over and over with no press.
  void NoteSentAgain(const std::string& path);
  void Judge(std::string verdict);
  // Keeps why the player is not where the journey would have them, and says so; nothing where
  // `why` is empty.
  void NotBack(std::string_view why);

  // Where the refusal struck.
  struct Struck {
    std::string page;
    // The control that sent the request, if a finger went down on it a moment before, and where,
    // or the back key, if it was pressed a moment before; and what could be pressed then.
    std::string control;
    Vec2 point;
    bool isBackKey = false;
    std::string scene;
    std::string place;
    // The page that the press was made on, which it may have left for the page of the request.
    std::string pressPage;
    std::vector<std::string> views;
    std::vector<std::string> popups;
    // The presses before it in that life, which may lead to it again once it is gone.
    std::vector<Session::Press> road;
    // The turns of the wheel just before it, as one that brought it into sight, which the road
    // takes again before it.
    std::vector<Session::Turn> turns;
    // Whether it was the first request to the API since the press: a press whose own request
    // went through before it has had its answer, and what follows is the page's.
    bool isFirstSincePress = true;
    bool isTutorialDone = true;
    // The dice as the press was made, and what its control read then.
    std::string dice;
    std::string reading;
  };

  Session& _session;
  const SweepOptions& _options;
  int _life = 0;
  bool _isRefused = false;
  const server::Server* _server = nullptr;
  std::size_t _seen = 0;
  int _matching = 0;
  // How many had matched when the refusal struck: any more were sent again.
  int _refusedMatching = 0;
  // Its place in the server's log, its path and what it asked. Only that path is its own after
  // the refusal: another that holds what the refusal names is another request.
  std::size_t _refusedAt = 0;
  std::string _refusedPath;
  std::string _refusedBody;
  // The dice as it went out. The very request sent again sets them back so, and what the journey
  // draws after it, as a live's bonus notes, is drawn as it would have been without the refusal.
  std::string _refusedDice;
  // Where the very request went out again, once it has.
  std::optional<std::size_t> _resentAt;
  // The requests to the API since the press of that time, and how many had gone out before the
  // refused one.
  double _countedPressTime = -1;
  int _sincePress = 0;
  int _refusedSincePress = 0;
  Struck _struck;
  // When the refused path went out again after the refusal with no press before it, in the
  // engine's real time: over and over is a fault of its own.
  std::vector<double> _unpressedSends;
  // The paths of the API that went out after the refusal with no press before them: the game's
  // own, which answer for no control.
  std::set<std::string> _unpressedPaths;
  // From the refusal until the journey goes on, what the banners in sight read.
  bool _isOnTheRoad = false;
  std::set<std::string> _roadBanners;
  // The banners queued before the frame that runs, and before the refused path last went out
  // again (until the very request has): those are the road's, which came up on it or whose turn
  // the road took; those after are the journey's, as what the answer of the request sent again
  // sets off.
  std::size_t _bannersBeforeFrame = 0;
  std::size_t _bannersBeforeResend = 0;
  // Since when, in the engine's real time, the road's banners have been out of the journey's sight.
  std::optional<double> _bannersHiddenSince;
  // Why the player is not where the journey would have them, empty where they are.
  std::string _notBack;
  std::optional<Session::Press> _roadSender;
  std::string _listing;
  // The dice of the steps' first presses: kept for the dice file, or read from it.
  std::string _diceListing;
  std::map<std::size_t, std::string> _journeysDice;
  std::string _verdict;
};

}  // namespace ostrel::drive
