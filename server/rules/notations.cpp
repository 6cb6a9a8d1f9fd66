#include "server/rules/notations.h"

#include "data/master/constant_tables.h"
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

struct ConstantRevision : BaseModel {
  int constantId = 0;
  std::string value;
  OSTREL_DERIVED_FIELDS(ConstantRevision, BaseModel, constantId, value)
};

void AddRevisedNotations(Call& call, std::map<std::string, std::string>& tables) {
  const auto revisions = call.World().TableOf<NotationRevision>().All();
  if (revisions.empty()) return;

  BaseMasterData<DTONotation> notations;
  for (const auto& row : MasterDataAccessor::notation.All()) {
    auto revised = std::make_shared<DTONotation>(*row);
    for (const auto& revision : revisions) {
      if (revision->notationId == revised->id) revised->version += revision->revisions;
    }
    notations.data.push_back(std::move(revised));
  }
  tables.emplace(MasterDataAccessor::notation.GetFilePath(), ToJson(notations));
}

void AddRevisedConstants(Call& call, std::map<std::string, std::string>& tables) {
  const auto revisions = call.World().TableOf<ConstantRevision>().All();
  if (revisions.empty()) return;

  BaseMasterData<DTOConstant> constants;
  for (const auto& row : MasterDataAccessor::constant.All()) {
    auto revised = std::make_shared<DTOConstant>(*row);
    for (const auto& revision : revisions) {
      if (revision->constantId == revised->id) revised->value = revision->value;
    }
    constants.data.push_back(std::move(revised));
  }
  tables.emplace(MasterDataAccessor::constant.GetFilePath(), ToJson(constants));
}

}  // namespace

void ReviseNotation(Call& call, int notationId) {
  Require(MasterDataAccessor::notation.IsExistsId(notationId), "there is no such notation");
  ++call.World()
        .TableOf<NotationRevision>()
        .Obtain(&NotationRevision::notationId, notationId)
        .revisions;
}

void ReviseConstant(Call& call, int constantId, std::string value) {
  Require(MasterDataAccessor::constant.IsExistsId(constantId), "there is no such constant");
  call.World().TableOf<ConstantRevision>().Obtain(&ConstantRevision::constantId, constantId).value =
      std::move(value);
}

std::map<std::string, std::string> RevisedMasterTables(Call& call) {
  std::map<std::string, std::string> tables;
  AddRevisedNotations(call, tables);
  AddRevisedConstants(call, tables);
  return tables;
}

}  // namespace ostrel::server
