#include "server/rules/notations.h"

#include "data/master/master_accessor.h"
#include "data/master/system_tables.h"
#include "engine/json/json.h"
#include "server/api/call.h"
#include "server/api/refusal.h"

namespace ostrel::server {
namespace {

struct NotationRevision : BaseModel {
  int notationId = 0;
  int revisions = 0;
  OSTREL_DERIVED_FIELDS(NotationRevision, BaseModel, notationId, revisions)
};

}  // namespace

void ReviseNotation(Call& call, int notationId) {
  Require(MasterDataAccessor::notation.IsExistsId(notationId), "there is no such notation");
  ++call.World()
        .TableOf<NotationRevision>()
        .Obtain(&NotationRevision::notationId, notationId)
        .revisions;
}

std::map<std::string, std::string> RevisedMasterTables(Call& call) {
  const auto revisions = call.World().TableOf<NotationRevision>().All();
  if (revisions.empty()) return {};

  BaseMasterData<DTONotation> notations;
  for (const auto& row : MasterDataAccessor::notation.All()) {
    auto revised = std::make_shared<DTONotation>(*row);
    for (const auto& revision : revisions) {
      if (revision->notationId == revised->id) revised->version += revision->revisions;
    }
    notations.data.push_back(std::move(revised));
  }
  return {{MasterDataAccessor::notation.GetFilePath(), ToJson(notations)}};
}

}  // namespace ostrel::server
