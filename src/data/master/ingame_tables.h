// How a live is judged, scored and voiced.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

// Ids 1 to 5 are Perfect, Great, Good, Bad and Miss.
struct DTOIngameNotesJudge : BaseDto {
  std::string name;
  float normalTime = 0;
  float flickTime = 0;
  float scoreCoefficient = 0;
  OSTREL_DERIVED_FIELDS(DTOIngameNotesJudge, BaseDto, name, normalTime, flickTime, scoreCoefficient)
};

// The id is the note type.
struct DTOIngameNotesType : BaseDto {
  std::string name;
  float scoreCoefficient = 0;
  OSTREL_DERIVED_FIELDS(DTOIngameNotesType, BaseDto, name, scoreCoefficient)
};

// A row covers a span of combo counts, while the index knows only ids. `Find(250)` would look for
// the row with id 250, not for the span around a combo of 250; that takes a comparison with
// `comboFrom` and `comboTo` over `All()`.
struct DTOIngameComboCombo : BaseDto {
  int comboFrom = 0;
  int comboTo = 0;
  float scoreCoefficient = 0;
  OSTREL_DERIVED_FIELDS(DTOIngameComboCombo, BaseDto, comboFrom, comboTo, scoreCoefficient)
};

// The steps are columns, from 100 to 1500 in strides of 200, so a further step needs a new field
// here and not just a new row.
struct DTOIngameComboVoice : BaseDto {
  int memberId = 0;
  std::string combo100;
  std::string combo300;
  std::string combo500;
  std::string combo700;
  std::string combo900;
  std::string combo1100;
  std::string combo1300;
  std::string combo1500;
  OSTREL_DERIVED_FIELDS(DTOIngameComboVoice, BaseDto, memberId, combo100, combo300, combo500,
                        combo700, combo900, combo1100, combo1300, combo1500)
};

struct DTOIngameResultVoice : BaseDto {
  // An ordinary column, not the key: passing a member's id to `Find` would match it against row
  // ids.
  int memberId = 0;
  std::string failure;
  std::string cRank;
  std::string bRank;
  std::string aRank;
  std::string sRank;
  std::string ssRank;
  OSTREL_DERIVED_FIELDS(DTOIngameResultVoice, BaseDto, memberId, failure, cRank, bRank, aRank,
                        sRank, ssRank)
};

namespace MasterDataAccessor {
// `Get(1)` gives the row of Perfect and `Get(5)` that of Miss. An id outside the table makes `Get`
// throw, while `Find` returns null.
inline constexpr BaseMasterDataAccessor<DTOIngameNotesJudge> ingameNotesJudge{
    "/ingame/notes/judge"};
inline constexpr BaseMasterDataAccessor<DTOIngameNotesType> ingameNotesType{"/ingame/notes/type"};
inline constexpr BaseMasterDataAccessor<DTOIngameComboCombo> ingameComboCombo{
    "/ingame/combo/combo"};
inline constexpr BaseMasterDataAccessor<DTOIngameComboVoice> ingameComboVoice{
    "/ingame/combo/voice"};
inline constexpr BaseMasterDataAccessor<DTOIngameResultVoice> ingameResultVoice{
    "/ingame/result/voice"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
