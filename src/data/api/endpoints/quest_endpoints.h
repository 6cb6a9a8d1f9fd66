// The endpoints for lives, songs and decks: paths, bodies and answers.
#pragma once

#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/card_models.h"
#include "data/api/models/quest_models.h"

namespace ostrel {

// Describes the requests around a live: checking what is open, asking for deck hints, starting,
// and reporting how it ended. Main, daily and event lives share the same start and end bodies, so
// the path alone tells the server which kind is meant. A live takes two posts: the start names the
// chapter, stage and deck, and the end carries the result without naming them again, so the start
// has to come first. Song and deck changes stand apart from that sequence and answer with the rows
// they touch.
struct QuestCheckResponse : BaseAppliResponse {
  Rows<UserQuestMainChapterModel> user_quest_main_chapter;
  Rows<UserQuestDailyChapterModel> user_quest_daily_chapter;
  Rows<UserQuestDailyChapterCounterModel> user_quest_daily_chapter_counter;
  Rows<UserMusicReleasedModel> user_music_released;
  Rows<UserScoreMissionModel> user_score_mission;
  std::vector<int> scoreMissionClearIds;
  // Plain values rather than shared Rows, so copying the response copies the whole ranking.
  std::vector<OriconRankingData> oricon_ranking;
  OriconRankingInfoData oricon_ranking_info;
  OSTREL_DERIVED_FIELDS(QuestCheckResponse, BaseAppliResponse, user_quest_main_chapter,
                        user_quest_daily_chapter, user_quest_daily_chapter_counter,
                        user_music_released, user_score_mission, scoreMissionClearIds,
                        oricon_ranking, oricon_ranking_info)
};
inline constexpr Endpoint<BaseAppliPostBody, QuestCheckResponse> kQuestCheckEndpoint{"quest/check"};

// The same two ranking fields as in QuestCheckResponse, for a caller that needs the ranking
// without the chapters and missions.
struct QuestRankingInfoResponse : BaseAppliResponse {
  std::vector<OriconRankingData> oricon_ranking;
  OriconRankingInfoData oricon_ranking_info;
  OSTREL_DERIVED_FIELDS(QuestRankingInfoResponse, BaseAppliResponse, oricon_ranking,
                        oricon_ranking_info)
};
inline constexpr Endpoint<BaseAppliPostBody, QuestRankingInfoResponse> kQuestRankingInfoEndpoint{
    "quest/ranking/info"};

struct DeckHintPostData : BaseAppliPostBody {
  int musicId = 0;
  // The member name is also the JSON key, so changing its spelling would change the request.
  int difficult = 0;
  int grade = 0;
  OSTREL_DERIVED_FIELDS(DeckHintPostData, BaseAppliPostBody, musicId, difficult, grade)
};
struct DeckHintResponse : BaseAppliResponse {
  std::vector<DeckHintData> deck_hint_list;
  OSTREL_DERIVED_FIELDS(DeckHintResponse, BaseAppliResponse, deck_hint_list)
};
inline constexpr Endpoint<DeckHintPostData, DeckHintResponse> kDeckHintEndpoint{"quest/hint"};

// Used for main, daily and event starts alike. A chapterId posted through the wrong constant still
// compiles, so choose the endpoint together with the chapter.
struct QuestStartPostData : BaseAppliPostBody {
  int chapterId = 0;
  int stageId = 0;
  int version = 0;
  int deckNo = 0;
  int boostId = 0;
  int eventId = 0;
  OSTREL_DERIVED_FIELDS(QuestStartPostData, BaseAppliPostBody, chapterId, stageId, version, deckNo,
                        boostId, eventId)
};
using QuestStartResponse = BaseAppliResponse;
inline constexpr Endpoint<QuestStartPostData, QuestStartResponse> kQuestMainStartEndpoint{
    "quest/main/start"};

struct QuestEndPostData : BaseAppliPostBody {
  int combo = 0;
  int score = 0;
  int goldNoteNumber = 0;
  int silverNoteNumber = 0;
  int bronzeNoteNumber = 0;
  // Neither flag is derived from the other or from the note counts, so the caller has to set both
  // to agree with the result.
  bool isPerfectFullCombo = false;
  bool isFullCombo = false;
  LogInfo logInfo;
  int eventId = 0;
  OSTREL_DERIVED_FIELDS(QuestEndPostData, BaseAppliPostBody, combo, score, goldNoteNumber,
                        silverNoteNumber, bronzeNoteNumber, isPerfectFullCombo, isFullCombo,
                        logInfo, eventId)
};
// Success, failure and retire all answer with this type, so one handler can serve the three
// outcomes.
struct QuestEndResponse : BaseAppliResponse {
  Rows<UserQuestStatusModel> user_quest_status;
  // Bare numbers, not rows, so they can't be merged by row id as user_quest_status can.
  std::vector<int> releasedStoryIds;
  OSTREL_DERIVED_FIELDS(QuestEndResponse, BaseAppliResponse, user_quest_status, releasedStoryIds)
};
inline constexpr Endpoint<QuestEndPostData, QuestEndResponse> kQuestMainSuccessEndpoint{
    "quest/main/success"};

// A failed live leaves out the note counts and full combo flags of QuestEndPostData. The two
// structs are unrelated types, so a field meant for both has to be added to each.
struct QuestFailureEndPostData : BaseAppliPostBody {
  int combo = 0;
  int score = 0;
  LogInfo logInfo;
  int eventId = 0;
  OSTREL_DERIVED_FIELDS(QuestFailureEndPostData, BaseAppliPostBody, combo, score, logInfo, eventId)
};
inline constexpr Endpoint<QuestFailureEndPostData, QuestEndResponse> kQuestMainFailureEndpoint{
    "quest/main/failure"};

// Retiring posts the full QuestEndPostData, not the shorter failure body, so the note counts go
// along here too.
inline constexpr Endpoint<QuestEndPostData, QuestEndResponse> kQuestMainRetireEndpoint{
    "quest/main/retire"};

inline constexpr Endpoint<QuestStartPostData, QuestStartResponse> kQuestDailyStartEndpoint{
    "quest/daily/start"};

inline constexpr Endpoint<QuestEndPostData, QuestEndResponse> kQuestDailySuccessEndpoint{
    "quest/daily/success"};

inline constexpr Endpoint<QuestFailureEndPostData, QuestEndResponse> kQuestDailyFailureEndpoint{
    "quest/daily/failure"};

inline constexpr Endpoint<QuestEndPostData, QuestEndResponse> kQuestDailyRetireEndpoint{
    "quest/daily/retire"};

struct MusicInfoListRostData : BaseAppliPostBody {
  int musicId = 0;
  OSTREL_DERIVED_FIELDS(MusicInfoListRostData, BaseAppliPostBody, musicId)
};
// One musicId is asked for, yet the answer is a list, so check that it isn't empty before taking
// the first row.
struct MusicInfoListResponse : BaseAppliResponse {
  Rows<UserMusicModel> user_music_list;
  OSTREL_DERIVED_FIELDS(MusicInfoListResponse, BaseAppliResponse, user_music_list)
};
inline constexpr Endpoint<MusicInfoListRostData, MusicInfoListResponse> kMusicInfoEndpoint{
    "music/get"};

struct MusicFavoritePostData : BaseAppliPostBody {
  int musicId = 0;
  // A list of numbers, not a flag; left alone it is empty.
  std::vector<int> favorite;
  OSTREL_DERIVED_FIELDS(MusicFavoritePostData, BaseAppliPostBody, musicId, favorite)
};
struct MusicFavoriteResponse : BaseAppliResponse {
  Rows<UserMusicReleasedModel> user_music_released;
  OSTREL_DERIVED_FIELDS(MusicFavoriteResponse, BaseAppliResponse, user_music_released)
};
inline constexpr Endpoint<MusicFavoritePostData, MusicFavoriteResponse> kMusicFavoriteEndpoint{
    "music/favorite"};

// Carries the whole deck, not a change to it. To swap one card, fill in the name and the other
// four ids as well, since an unset one stays an empty text.
struct DeckUpdatePostData : BaseAppliPostBody {
  int deckNo = 0;
  std::string name;
  std::string userCardId1;
  std::string userCardId2;
  std::string userCardId3;
  std::string userCardId4;
  std::string userCardId5;
  OSTREL_DERIVED_FIELDS(DeckUpdatePostData, BaseAppliPostBody, deckNo, name, userCardId1,
                        userCardId2, userCardId3, userCardId4, userCardId5)
};
struct DeckUpdateResponse : BaseAppliResponse {
  Rows<UserDeckModel> user_deck;
  OSTREL_DERIVED_FIELDS(DeckUpdateResponse, BaseAppliResponse, user_deck)
};
inline constexpr Endpoint<DeckUpdatePostData, DeckUpdateResponse> kDeckUpdateEndpoint{
    "deck/update"};

// Event lives reuse the ordinary bodies, where eventId starts at 0, so set it at both the start
// and the end.
inline constexpr Endpoint<QuestStartPostData, QuestStartResponse> kEventBasicQuestStartEndpoint{
    "event/basic/quest/start"};

inline constexpr Endpoint<QuestEndPostData, QuestEndResponse> kEventBasicQuestSuccessEndpoint{
    "event/basic/quest/success"};

}  // namespace ostrel
