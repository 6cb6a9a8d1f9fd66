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

 private:
  void Pump();
  void WaitForTransfers();

  void* _multi;
  std::vector<std::shared_ptr<Transfer>> _transfers;
};

}  // namespace ostrel
