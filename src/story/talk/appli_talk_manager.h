// Watches the reserved talks for as long as the game runs. Once some are due, and the page allows
// banners, it tells the server that they are ready and raises an arrival banner for each.
#pragma once

#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class AppliTalkManager : public SingletonComponent<AppliTalkManager> {
  OSTREL_COMPONENT(AppliTalkManager, Component)

 public:
  // One check; a check already under way makes it do nothing.
  Task<> CheckTalk();

 private:
  void OnAwake() override;

  // Milliseconds between checks.
  int _checkInterval = 1000;
  Subscription _disposable;
  bool _checking = false;
};

}  // namespace ostrel
