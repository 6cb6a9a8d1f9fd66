// The requests for lives, songs and decks.
#pragma once

#include <string>

#include "data/api/appli_request.h"
#include "data/api/endpoints/quest_endpoints.h"

namespace ostrel {

class QuestCheckRequest : public BaseAppliStandardRequest<kQuestCheckEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class QuestRankingInfoRequest : public BaseAppliStandardRequest<kQuestRankingInfoEndpoint> {};

class DeckHintRequest : public BaseAppliStandardRequest<kDeckHintEndpoint> {};

class QuestMainStartRequest : public BaseAppliStandardRequest<kQuestMainStartEndpoint> {};

class QuestMainSuccessRequest : public BaseAppliStandardRequest<kQuestMainSuccessEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class QuestMainFailureRequest : public BaseAppliStandardRequest<kQuestMainFailureEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class QuestMainRetireRequest : public BaseAppliStandardRequest<kQuestMainRetireEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class QuestDailyStartRequest : public BaseAppliStandardRequest<kQuestDailyStartEndpoint> {};

class QuestDailySuccessRequest : public BaseAppliStandardRequest<kQuestDailySuccessEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class QuestDailyFailureRequest : public BaseAppliStandardRequest<kQuestDailyFailureEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class QuestDailyRetireRequest : public BaseAppliStandardRequest<kQuestDailyRetireEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class MusicInfoRequest : public BaseAppliStandardRequest<kMusicInfoEndpoint> {};

class MusicFavoriteRequest : public BaseAppliStandardRequest<kMusicFavoriteEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class DeckUpdateRequest : public BaseAppliStandardRequest<kDeckUpdateEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class EventBasicQuestStartRequest : public QuestMainStartRequest {
 public:
  std::string GetApiName() const override {
    return std::string(kEventBasicQuestStartEndpoint.path);
  }
};

class EventBasicQuestSuccessRequest : public QuestMainSuccessRequest {
 public:
  std::string GetApiName() const override {
    return std::string(kEventBasicQuestSuccessEndpoint.path);
  }
};

// The server has no path of its own for this: the body's eventId tells the two apart.
class EventBasicQuestFailureRequest : public QuestMainFailureRequest {};

}  // namespace ostrel
