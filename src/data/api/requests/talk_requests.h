// The requests for the talk rooms.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/talk_endpoints.h"

namespace ostrel {

// Info, list, ready and update differ in their endpoints but share one way of storing: each merges
// `user_talk` from its own answer type.
class TalkInfoRequest : public BaseAppliStandardRequest<kTalkInfoEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class TalkListRequest : public BaseAppliStandardRequest<kTalkListEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class TalkReadyRequest : public BaseAppliStandardRequest<kTalkReadyEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class TalkUpdateRequest : public BaseAppliStandardRequest<kTalkUpdateEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

// Neither the icon nor the theme request handles its answer here, so userTalk does not change
// through these classes.
class TalkIconUpdateRequest : public BaseAppliStandardRequest<kTalkIconUpdateEndpoint> {};

class TalkThemeUpdateRequest : public BaseAppliStandardRequest<kTalkThemeUpdateEndpoint> {};

}  // namespace ostrel
