// Moves all transfers on, once a frame. Private to engine/net.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/net/web_request.h"

namespace ostrel {

class NetworkSystem : public System {
 public:
  NetworkSystem();
  ~NetworkSystem() override;

  std::weak_ptr<Transfer> Start(const WebRequest::Setup& setup, WebRequest::Outcome& outcome);

  void OnFrame(FramePhase phase) override;

  // The processor time that waiting for answers on the virtual clock has cost this thread so far.
  // A game on the real clock never waits so, so that a frame's cost can leave it out.
  static double VirtualWaitMilliseconds();

 private:
  void Pump();
  void WaitForTransfers();

  void* _multi;
  std::vector<std::shared_ptr<Transfer>> _transfers;
};

}  // namespace ostrel
