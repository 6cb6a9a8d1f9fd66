// The terms, the privacy policy and the other notations as this world publishes them. The content
// holds their first versions; a revision raises one in the master data that the content site
// serves, so that every player agrees to it again at the next start.
#pragma once

#include <map>
#include <string>

namespace ostrel::server {

class Call;

// Refuses an id that the notation table lacks.
void ReviseNotation(Call& call, int notationId);

// The master tables that this world serves in place of the content's, by key: none before the
// first revision.
std::map<std::string, std::string> RevisedMasterTables(Call& call);

}  // namespace ostrel::server
