// The numbers, addresses and formats that operators may change without a new client.
#pragma once

#include <chrono>
#include <string>

#include "data/master/constant_id.h"
#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOConstant : BaseDto {
  std::string name;
  std::string value;
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOConstant, BaseDto, name, value, description)
};

class ConstantMasterAccessor : public BaseMasterDataAccessor<DTOConstant> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // Empty without a row.
  static std::string GetStrValue(int id);
  // Throws without a row, or for a value that is no integer.
  static int GetIntValue(int id);
  // Throws without a row; 0 for a value that is no number.
  static float GetFloatValue(int id);
  // The interval of something that happens `value` times an hour.
  static std::chrono::milliseconds GetHourlyTimeSpan(int id);
};

namespace MasterDataAccessor {
inline constexpr ConstantMasterAccessor constant{"/constant"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
