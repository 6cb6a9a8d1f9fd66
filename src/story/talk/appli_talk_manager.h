// Watches the reserved talks for as long as the game runs. Once some are due, and the page allows
// banners, it tells the server that they are ready and raises an arrival banner for each.
#pragma once

#include <vector>

#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class AppliTalkManager : public SingletonComponent<AppliTalkManager> {
  OSTREL_COMPONENT(AppliTalkManager, Component)

 public:
  // One check; a check already under way makes it do nothing. It runs every second, during a
  // live too, so only a talk that is due takes anything from the heap.
  void CheckTalk();

 private:
  void OnAwake() override;
  Task<> ReportReady(std::vector<int> dueIds);

  // Milliseconds between checks.
  int _checkInterval = 1000;
  Subscription _disposable;
  bool _checking = false;
};

}  // namespace ostrel
