#include "data/master/constant_tables.h"

#include <cmath>

#include <fmt/format.h>

#include "data/master/master_data_archive.h"
#include "engine/text/strings.h"

namespace ostrel {

using MasterDataAccessor::constant;

std::string ConstantMasterAccessor::GetStrValue(int id) {
  const auto row = constant.Find(id);
  return row ? row->value : "";
}

int ConstantMasterAccessor::GetIntValue(int id) {
  if (const auto value = ParseInt(constant.Get(id)->value)) return *value;
  throw MasterDataError(fmt::format("The constant {} is not an integer", id));
}

float ConstantMasterAccessor::GetFloatValue(int id) {
  return ParseFloat(constant.Get(id)->value).value_or(0.0f);
}

std::chrono::milliseconds ConstantMasterAccessor::GetHourlyTimeSpan(int id) {
  constexpr double kMillisecondsPerHour = 3'600'000;
  const float timesPerHour = GetFloatValue(id);
  if (timesPerHour == 0) throw MasterDataError(fmt::format("The constant {} is not a rate", id));
  return std::chrono::milliseconds(std::llround(kMillisecondsPerHour / timesPerHour));
}

}  // namespace ostrel
