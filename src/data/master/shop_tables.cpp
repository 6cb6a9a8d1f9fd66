/*
 * Finds the spending band and limit for an age; the age thresholds are constants in the master
 * data, and the limits are rows of the birthday table.
 */
#include "data/master/shop_tables.h"

#include "data/master/constant_tables.h"

namespace ostrel {

int BirthdayMasterAccessor::GetBandId(int age) {
  if (age < ConstantMasterAccessor::GetIntValue(ConstantId::kFirstAgeLimit)) {
    return CONSTANT_ID_AGE_GROUP_1;
  }
  // Reaching a threshold moves the player up: if the two were 16 and 20, an age of 16 would give
  // band 2 and 20 band 3.
  if (age < ConstantMasterAccessor::GetIntValue(ConstantId::kSecondAgeLimit)) {
    return CONSTANT_ID_AGE_GROUP_2;
  }
  return CONSTANT_ID_AGE_GROUP_3;
}

int BirthdayMasterAccessor::GetLimitMound(int age) {
  return MasterDataAccessor::birthday.Get(GetBandId(age))->limit;
}

}  // namespace ostrel
