#include "data/master/shop_tables.h"

#include "data/master/constant_tables.h"

namespace ostrel {

int BirthdayMasterAccessor::GetLimitMound(int age) {
  int band = CONSTANT_ID_AGE_GROUP_3;
  if (age < ConstantMasterAccessor::GetIntValue(ConstantId::kFirstAgeLimit)) {
    band = CONSTANT_ID_AGE_GROUP_1;
  } else if (age < ConstantMasterAccessor::GetIntValue(ConstantId::kSecondAgeLimit)) {
    band = CONSTANT_ID_AGE_GROUP_2;
  }
  return MasterDataAccessor::birthday.Get(band)->limit;
}

}  // namespace ostrel
