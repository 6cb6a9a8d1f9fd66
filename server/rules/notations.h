// The terms, the privacy policy and the other notations as this world publishes them, and the
// constants that its operators have changed. The content holds their first versions; a revision
// raises one in the master data that the content site serves, so that every player agrees to it
// again at the next start, and a changed constant stands there in place of the content's.
#pragma once

#include <map>
#include <string>

namespace ostrel::server {

class Call;

// Refuses an id that the notation table lacks.
void ReviseNotation(Call& call, int notationId);

// The constant's value from now on, whatever it is: an operator may set any text. Refuses an id
// that the constant table lacks.
void ReviseConstant(Call& call, int constantId, std::string value);

// The master tables that this world serves in place of the content's, by key: none before the
// first revision.
std::map<std::string, std::string> RevisedMasterTables(Call& call);

}  // namespace ostrel::server
