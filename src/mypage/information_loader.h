// Where the news comes from: the game server, or static files for a player who is not logged in.
#pragma once

#include <string>

#include "data/api/models/home_models.h"
#include "engine/core/task.h"

namespace ostrel {

class BaseInformationLoader : public Object {
 public:
  // Refills `informationList`, whose notices come without their articles.
  virtual Task<> UpdateList() = 0;
  // Null when there is no such article.
  virtual Task<Row<InformationModel>> GetDetail(std::string informationId) = 0;
  // Whether a banner may jump to another screen.
  virtual bool AllowTransition() const = 0;

  Rows<InformationModel> informationList;
};

class ApiInformationLoader : public BaseInformationLoader {
 public:
  Task<> UpdateList() override;
  Task<Row<InformationModel>> GetDetail(std::string informationId) override;
  bool AllowTransition() const override { return true; }
};

// A file that cannot be fetched or read counts as an empty one.
class StaticInformationLoader : public BaseInformationLoader {
 public:
  Task<> UpdateList() override;
  Task<Row<InformationModel>> GetDetail(std::string informationId) override;
  bool AllowTransition() const override { return false; }
};

}  // namespace ostrel
