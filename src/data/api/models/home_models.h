// The home page: its design, decorations, badges and news.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/base_model.h"

namespace ostrel::AppliEnum {
// Describes the home page as nested values: a setting holds pages, and a page holds both a card
// choice and a character choice. This declaration names the enum without its enumerators, which is
// enough because a scoped enum has int beneath it unless told otherwise. The full definition must
// therefore keep int as its underlying type. Other rows here cover backgrounds, emblems, login
// bonuses, badge counts and notices.
enum class MypageDesignType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

struct MypageSettingCharaInfo {
  int memberId = 0;
  int costumeId = 0;
  OSTREL_FIELDS(MypageSettingCharaInfo, memberId, costumeId)
};

struct MypageSettingSetChara {
  // May be empty, as it is at first, so check the size before taking the first character.
  std::vector<MypageSettingCharaInfo> charaInfo;
  int bgId = 0;
  OSTREL_FIELDS(MypageSettingSetChara, charaInfo, bgId)
};

struct MypageSettingSetCard {
  std::string userCardId;
  int selectExceed = 0;
  OSTREL_FIELDS(MypageSettingSetCard, userCardId, selectExceed)
};

struct MypageSettingPageInfo {
  int myPageNo = 0;
  int type = 0;  // A MypageDesignType, by its number.
  // Both this and setChara exist in every page, whatever its type, so their presence says nothing.
  // Use IsOfType to tell pages apart.
  MypageSettingSetCard setCard;
  MypageSettingSetChara setChara;
  OSTREL_FIELDS(MypageSettingPageInfo, myPageNo, type, setCard, setChara)

  bool IsOfType(AppliEnum::MypageDesignType designType) const {
    // A scoped enum doesn't convert to int by itself, hence the cast. A number that matches no
    // enumerator is harmless here: the comparison is simply false for the types asked about.
    return type == static_cast<int>(designType);
  }
};

struct MypageSettingModel : BaseModel {
  std::vector<MypageSettingPageInfo> pageInfo;
  bool isRandom = false;
  OSTREL_DERIVED_FIELDS(MypageSettingModel, BaseModel, pageInfo, isRandom)
};

struct UserMypageBgModel : BaseModel {
  int itemId = 0;
  OSTREL_DERIVED_FIELDS(UserMypageBgModel, BaseModel, itemId)
};

struct UserProfileBgModel : BaseModel {
  int itemId = 0;
  OSTREL_DERIVED_FIELDS(UserProfileBgModel, BaseModel, itemId)
};

struct UserEmblemModel : BaseModel {
  int emblemId = 0;
  int ranking = 0;
  OSTREL_DERIVED_FIELDS(UserEmblemModel, BaseModel, emblemId, ranking)
};

struct UserLoginBonusModel : BaseModel {
  int bonusId = 0;
  int day = 0;
  OSTREL_DERIVED_FIELDS(UserLoginBonusModel, BaseModel, bonusId, day)
};

struct HomeBadgeModel : BaseModel {
  int presentCount = 0;
  int beginnerCount = 0;
  // An int despite its name, like the two fields after it, so a value above 1 can be held and
  // comparing with 1 is narrower than testing for non-zero.
  int hasReceivableChallenge = 0;
  int hasUnReadTalk = 0;
  int hasFreeShop = 0;
  OSTREL_DERIVED_FIELDS(HomeBadgeModel, BaseModel, presentCount, beginnerCount,
                        hasReceivableChallenge, hasUnReadTalk, hasFreeShop)
};

struct MiscNotice : BaseModel {
  std::string bannerImages;
  int category = 0;
  std::string transition;
  OSTREL_DERIVED_FIELDS(MiscNotice, BaseModel, bannerImages, category, transition)
};

struct InformationModel : BaseModel {
  std::string title;
  std::string content;
  std::string bannerImage;
  int category = 0;
  int targetOs = 0;
  int targetUser = 0;
  std::string targetUserCondition;
  int priority = 0;
  int showOnTop = 0;
  std::string transition;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(InformationModel, BaseModel, title, content, bannerImage, category,
                        targetOs, targetUser, targetUserCondition, priority, showOnTop, transition,
                        startAt, endAt)
};

}  // namespace ostrel
