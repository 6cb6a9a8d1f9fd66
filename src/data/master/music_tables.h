// The songs, with their versions, levels and goals.
#pragma once

#include <array>
#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

// The id has four digits.
struct DTOMusic : BaseDto {
  std::string name;
  std::string subtitle;
  std::string writer;
  std::string composer;
  std::string arrangement;
  int attribute1 = 0;
  int attribute2 = 0;
  int attribute3 = 0;
  int attribute4 = 0;
  int isOriginal = 0;
  int isCover = 0;
  int isSolo = 0;
  float startTime = 0;  // The part that the lists play.
  float endTime = 0;
  OSTREL_DERIVED_FIELDS(DTOMusic, BaseDto, name, subtitle, writer, composer, arrangement,
                        attribute1, attribute2, attribute3, attribute4, isOriginal, isCover, isSolo,
                        startTime, endTime)

  // In percent.
  std::array<int, 4> Attributes() const { return {attribute1, attribute2, attribute3, attribute4}; }
};

struct DTOMusicDifficult : BaseDto {
  std::string name;
  float notesSpeed = 0;
  std::string releaseDate;
  OSTREL_DERIVED_FIELDS(DTOMusicDifficult, BaseDto, name, notesSpeed, releaseDate)
};

// The id is the level.
struct DTOMusicLevel : BaseDto {
  float scoreCoefficient = 0;
  float fullComboBonus = 0;
  float perfectFullComboBonus = 0;
  OSTREL_DERIVED_FIELDS(DTOMusicLevel, BaseDto, scoreCoefficient, fullComboBonus,
                        perfectFullComboBonus)
};

// By music id.
struct DTOMusicDetailDifficult : BaseDto {
  int difficult = 0;
  int level = 0;
  OSTREL_DERIVED_FIELDS(DTOMusicDetailDifficult, BaseDto, difficult, level)
};

// What a song's goal counts.
enum class MusicChallengeType { Combo = 1, Score, Clear };

// By music id.
struct DTOMusicDetailChallenge : BaseDto {
  int difficult = 0;
  int type = 0;  // A MusicChallengeType.
  int rank = 0;
  int from = 0;
  int to = 0;
  std::string rewards;
  OSTREL_DERIVED_FIELDS(DTOMusicDetailChallenge, BaseDto, difficult, type, rank, from, to, rewards)
};

struct DTOMusicChallengetype : BaseDto {
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOMusicChallengetype, BaseDto, description)
};

// By music id. A version's id begins with the digits of the music id.
struct DTOMusicDetailVersion : BaseDto {
  std::string description;
  int memberId = 0;
  int isOriginal = 0;
  std::string releaseConditions;
  int isSoloPart = 0;
  std::string mv;  // Empty when the version has no video.
  std::string releaseAt;
  std::string soloTimes;  // Joined by "|".
  float chorusEndTimes = 0;
  OSTREL_DERIVED_FIELDS(DTOMusicDetailVersion, BaseDto, description, memberId, isOriginal,
                        releaseConditions, isSoloPart, mv, releaseAt, soloTimes, chorusEndTimes)
};

struct DTOMovie : BaseDto {
  int type = 0;
  std::string name;
  std::string rewards;
  std::string releaseConditions;
  std::string releaseAt;
  OSTREL_DERIVED_FIELDS(DTOMovie, BaseDto, type, name, rewards, releaseConditions, releaseAt)
};

class MusicDetailVersionMasterAccessor : public BaseSeqMasterDataAccessor<DTOMusicDetailVersion> {
 public:
  using BaseSeqMasterDataAccessor::BaseSeqMasterDataAccessor;

  // Null when no version is marked as the original.
  static DtoPtr<DTOMusicDetailVersion> GetOriginal(int musicId);
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOMusic> music{"/music"};
inline constexpr BaseMasterDataAccessor<DTOMusicDifficult> musicDifficult{"/music/difficult"};
inline constexpr BaseMasterDataAccessor<DTOMusicLevel> musicLevel{"/music/level"};
inline constexpr BaseSeqMasterDataAccessor<DTOMusicDetailDifficult> musicDetailDifficult{
    "/music/detail/{0}/difficult"};
inline constexpr BaseSeqMasterDataAccessor<DTOMusicDetailChallenge> musicDetailChallenge{
    "/music/detail/{0}/challenge"};
inline constexpr BaseMasterDataAccessor<DTOMusicChallengetype> musicChallengetype{
    "/music/challengetype"};
inline constexpr MusicDetailVersionMasterAccessor musicDetailVersion{"/music/detail/{0}/version"};
inline constexpr BaseMasterDataAccessor<DTOMovie> movie{"/movie"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
