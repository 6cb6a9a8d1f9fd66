// The terms, the privacy policy and the other notations as this world publishes them, and the
// constants and rows that its operators have changed. The content holds their first versions; a
// revision raises one in the master data that the content site serves, so that every player agrees
// to it again at the next start, and a changed constant or row stands there in place of the
// content's.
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

// `rowJson`, an object with an id, from now on in the table of that key: in place of its row of the
// same id, or after its last. Whatever else it holds is served as it is. Refuses a key that the
// master data lacks, and a row that is no object with an id.
void ReviseTableRow(Call& call, std::string tableKey, std::string rowJson);

// The master tables that this world serves in place of the content's, by key: none before the
// first revision.
std::map<std::string, std::string> RevisedMasterTables(Call& call);

}  // namespace ostrel::server
