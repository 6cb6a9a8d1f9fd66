// The form of the static news files: "android.json" lists the notices, and "detail/<id>.json" holds
// one with its article.
#pragma once

#include "data/api/models/home_models.h"

namespace ostrel {

struct NewsFile {
  static constexpr const char* LIST_FILE_NAME = "android.json";
  static constexpr const char* DETAIL_FILE_NAME = "detail/{0}.json";

  Rows<InformationModel> information;
  OSTREL_FIELDS(NewsFile, information)
};

}  // namespace ostrel
