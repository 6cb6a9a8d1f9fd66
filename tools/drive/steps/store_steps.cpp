// Orders to the stand-in store, and what its books say.
#include <algorithm>

#include <fmt/format.h>

#include "service/billing/stand_in_store.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// The name is turned into a behaviour while the step is read, so the action only has to set it.
// "honest" is matched here, and any other name is left to `BehaviourNamed`.
Action Behave(Arguments& words) {
  const std::string name = words.Word();
  const auto behaviour =
      name == "honest" ? StandInStore::Behaviour::kHonest : StandInStore::BehaviourNamed(name);
  return [behaviour](Session&) { StandInStore::SetBehaviour(behaviour); };
}

// Takes a flag and no words, so the two network steps share it through small lambdas in the table.
Action SetOnline(bool isOnline) {
  return [isOnline](Session&) { StandInStore::SetOnline(isOnline); };
}

Action ExpectCharges(Arguments& words) {
  return [count = words.Integer()](Session&) {
    // The books are read when the step runs, so purchases made by earlier steps are in them. Only
    // charged transactions count: three entries of which two are charged give 2.
    const auto books = StandInStore::ReadBooks();
    const auto charged =
        std::ranges::count_if(books.transactions, &StandInStore::Transaction::isCharged);
    // The number has to match exactly, so a purchase charged twice fails as surely as one never
    // charged.
    if (charged != count) throw StepError(fmt::format("the store has charged {} times", charged));
  };
}

const StepFamily kSteps{
    {"store", "honest|fail|cancel|pending|redeliver|state4",
     "How the stand-in store behaves from now on, in this life and the next.", Behave},
    {"network off", "", "The device loses its connection, as the store sees it.",
     [](Arguments&) { return SetOnline(false); }},
    {"network on", "", "It has it back.", [](Arguments&) { return SetOnline(true); }},
    {"expect charges", "N", "The stand-in store has been paid for exactly N purchases.",
     ExpectCharges},
};

}  // namespace
}  // namespace ostrel::drive
