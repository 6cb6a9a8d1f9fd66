// What the stand-ins of the services outside the game have been told.
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "shell/services/outside_services.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// Where the next search begins: after the line that the last one found, in this client's journal.
struct Cursor {
  const OutsideServices* journalOf = nullptr;
  std::size_t next = 0;
};
Cursor cursor;

Action ExpectOutside(Arguments& words) {
  return [text = words.Text()](Session&) {
    const OutsideServices& outside = Outside();
    if (cursor.journalOf != &outside) cursor = {&outside, 0};
    const auto& journal = outside.journal;
    const auto from =
        journal.begin() + static_cast<std::ptrdiff_t>(std::min(cursor.next, journal.size()));
    const auto found = std::find_if(from, journal.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
    if (found == journal.end()) {
      throw StepError(fmt::format("the outside services were not told \"{}\" after this:\n  {}",
                                  text, fmt::join(journal.begin(), from, "\n  ")));
    }
    cursor.next = static_cast<std::size_t>(found - journal.begin()) + 1;
  };
}

const StepFamily kSteps{
    {"expect outside", "TEXT",
     "A stand-in of the services outside the game has been told TEXT, since this client started "
     "and after what the last such step found.",
     ExpectOutside},
};

}  // namespace
}  // namespace ostrel::drive
