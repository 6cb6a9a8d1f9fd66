// The embedded server: stopping it, making it fail, and counting what it was asked.
//
//   server fail user/info code 700001 "メンテナンス中です"
//   server fail /assets/ cut after 3 times 2
//   server revise terms
//   server revise row /card/skill/ingame/live/level {"id":411,"rarity":4,"level":11}
#include <fmt/format.h>

#include "app/title/popups/terms_of_service_popup.h"
#include "engine/text/strings.h"
#include "server/rules/new_player.h"
#include "server/rules/notations.h"
#include "service/core/gzip_util.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

using server::Fault;

// A few megabytes of gzip that unpack to that many gibibytes of zeros: a mebibyte of them packed,
// as many times over as it takes, since a stream may be several members in a row.
std::string GZipBomb(int gibibytes) {
  // The shift gives 1,048,576 bytes, so 1024 copies of the packed member unpack to one gibibyte.
  constexpr std::size_t kMebibyte = std::size_t{1} << 20;
  const Bytes member = GZipUtil::Compress(Bytes(kMebibyte, 0));
  std::string bomb;
  // The product begins with a `size_t`, so it is not worked out in `int`. Reserving once spares
  // the loop from moving the growing string again and again; for 2 gibibytes it appends 2048
  // members.
  bomb.reserve(member.size() * 1024 * gibibytes);
  for (int count = 0; count < 1024 * gibibytes; ++count) bomb += AsText(member);
  return bomb;
}

// Takes the fault's keyword and its own operands from `words` and leaves the rest, so that `Fail`
// can go on with the modifiers. A keyword that is not listed throws while the step is read, before
// any action runs.
Fault ReadKind(Arguments& words) {
  if (words.Accept("code")) {
    const int code = words.Integer();
    // The text is optional, and only an opening quote tells it from what follows. In `code 700001
    // after 3` the next word has none, so the message stays empty and `after` is left for `Fail`;
    // without the test it would become the message.
    return Fault::ResultCode(code, words.Peek().starts_with('"') ? words.Word() : "");
  }
  if (words.Accept("status")) return Fault::HttpStatus(words.Integer());
  if (words.Accept("answer")) return Fault::Answer(words.Word());
  // The whole bomb is built here, as the step is read, and the fault then carries it, so a large
  // number costs memory before the script starts.
  if (words.Accept("bomb")) return Fault::Answer(GZipBomb(words.Integer()));
  if (words.Accept("redirect")) return Fault::Redirect(words.Word());
  if (words.Accept("delay")) return Fault::Delay(words.Number());
  if (words.Accept("stall")) return Fault::Stall();
  if (words.Accept("trickle")) return Fault::Trickle(words.Number());
  if (words.Accept("cut")) return Fault::Cut();
  if (words.Accept("damage")) return Fault::Damage();
  throw StepError("there is no such fault");
}

// The modifiers are looked for once each, in the order after, times, always, and a script has to
// write them so. With `cut after 3 times 2`, three matching requests pass and the next two are
// cut. The fault is finished at parsing, but nothing is injected until the action runs, so
// requests made by earlier steps do not count toward `after`.
Action Fail(Arguments& words) {
  const std::string path = words.Word();
  Fault fault = ReadKind(words);
  if (words.Accept("after")) fault = fault.After(words.Integer());
  if (words.Accept("times")) fault = fault.Times(words.Integer());
  if (words.Accept("always")) fault = fault.Always();
  return [path, fault](Session& session) { session.Server().Inject(path, fault); };
}

// A new version is served from the next download of the master data, which each start makes.
Action Revise(Arguments& words) {
  // Each branch takes its operands in full while the step is read and returns an action that owns
  // copies of them; the server is changed only when that action runs, within one transaction.
  if (words.Accept("constant")) {
    const int constantId = words.Integer();
    // The ID was read in a statement of its own, so it is sure to be taken before the value. The
    // value is a single word, unlike a row's.
    return [constantId, value = words.Word()](Session& session) {
      session.Server().Transact(
          [&](server::Call& call) { server::ReviseConstant(call, constantId, value); });
    };
  }
  if (words.Accept("row")) {
    std::string tableKey = words.Word();
    // The table is one word and the row is everything after it, since JSON may hold spaces. The
    // table has to be read first, or `Text` would take it too.
    return [tableKey, row = words.Text()](Session& session) {
      session.Server().Transact(
          [&](server::Call& call) { server::ReviseTableRow(call, tableKey, row); });
    };
  }
  // The terms and the policy differ only in this id. The 0 never reaches the action, because the
  // last branch throws.
  int notationId = 0;
  if (words.Accept("terms")) {
    notationId = TermsOfServicePopup::kTermsNotationId;
  } else if (words.Accept("policy")) {
    notationId = TermsOfServicePopup::kPolicyNotationId;
  } else {
    throw StepError("only the terms, the policy, the constants and the rows can be revised");
  }
  return [notationId](Session& session) {
    session.Server().Transact(
        [&](server::Call& call) { server::ReviseNotation(call, notationId); });
  };
}

// Compares at once and does not wait, so a request that is still on its way is not counted. Where
// that matters, a `wait request` step belongs before it.
Action ExpectRequests(Arguments& words) {
  const int expected = words.Integer();
  return [expected, path = words.Text()](Session& session) {
    // The whole log is taken, not only the matching paths, because `uncountedRequests` holds
    // positions in the log and the index has to mean the same in both.
    const std::vector<std::string> paths = session.Server().RequestPaths();
    // The range is half open: with {5, 8} the requests at 5, 6 and 7 are left out and the one at 8
    // counts. The sweep sets it so that a refused request and the detour after it drop out, while
    // the repeat that made up for it stands in its place.
    const auto [first, last] = session.uncountedRequests;
    std::ptrdiff_t count = 0;
    for (std::size_t index = 0; index < paths.size(); ++index) {
      // The condition is a bool, which adds 1 or 0.
      count += Contains(paths[index], path) && (index < first || index >= last);
    }
    if (count != expected) throw StepError(fmt::format("there were {}", count));
  };
}

// Looks at what the log already holds, so a matching request from an earlier step ends the wait at
// once. It does not leave out `uncountedRequests` as `ExpectRequests` does.
Action WaitForRequest(Arguments& words) {
  return [path = words.Text()](Session& session) {
    session.RunUntil([&] { return !session.Server().Requests(path).empty(); }, "it has not come");
  };
}

const StepFamily kSteps{
    {"server fail", "PATH FAULT",
     "Fails the next request whose path contains PATH. FAULT is code N [\"TEXT\"], status N, "
     "answer TEXT, bomb GIB (gzip of that many GiB of zeros), redirect URL, delay SECONDS, stall, "
     "trickle SECONDS (for each byte), cut or damage, then "
     "[after N] [times N|always].",
     Fail},
    {"server mend", "", "Drops the faults that are still to strike.",
     [](Arguments&) -> Action { return [](Session& session) { session.Server().ClearFaults(); }; }},
    {"server stop", "", "Stops the server.",
     [](Arguments&) -> Action { return &Session::StopServer; }},
    {"server start", "", "Starts it again, on the same data, socket and port.",
     [](Arguments&) -> Action { return &Session::StartServer; }},
    {"server complete tutorial", "",
     "Players who register from now on start with the tutorial done, as every journey but the "
     "tutorial's own has it.",
     [](Arguments&) -> Action {
       // One server may run in a process apart from this one, and then the step does nothing here;
       // otherwise the setting is changed in a transaction, as a revision is.
       return [](Session& session) {
         // One in a process of its own has been told so at its start.
         if (session.IsServerApart()) return;
         session.Server().Transact(
             [](server::Call& call) { server::SetNewPlayersCompleteTutorial(call, true); });
       };
     }},
    {"server revise", "terms|policy|constant ID VALUE|row TABLE JSON",
     "Publishes a new version of the terms or of the privacy policy, which players are asked to "
     "agree to at their next start, or a new value of a constant or a new row of a table (in place "
     "of the row of its id, or added), which the next start loads.",
     Revise},
    {"expect requests", "N PATH", "Since it started, the server has had exactly N such requests.",
     ExpectRequests},
    {"wait request", "PATH", "Until it has had one.", WaitForRequest},
};

}  // namespace
}  // namespace ostrel::drive
