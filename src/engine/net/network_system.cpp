#include "engine/net/network_system.h"

#include <algorithm>
#include <stdexcept>

#include <curl/curl.h>
#include <time.h>

#include "engine/net/held_connection.h"
#include "engine/net/transfer.h"

namespace ostrel {

namespace {

double g_virtualWaitMilliseconds = 0;

double ThreadProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double NetworkSystem::VirtualWaitMilliseconds() {
  return g_virtualWaitMilliseconds;
}

NetworkSystem::NetworkSystem() : _multi(curl_multi_init()) {
  if (!_multi) throw std::runtime_error("cannot start the network library");
}

NetworkSystem::~NetworkSystem() {
  _transfers.clear();
  curl_multi_cleanup(_multi);
}

std::weak_ptr<Transfer> NetworkSystem::Start(const WebRequest::Setup& setup,
                                             WebRequest::Outcome& outcome) {
  return _transfers.emplace_back(std::make_shared<Transfer>(_multi, setup, outcome));
}

void NetworkSystem::OnFrame(FramePhase phase) {
  if (_transfers.empty()) return;
  if (phase == FramePhase::End && !Time::IsVirtual()) {
    // What this frame has asked for can travel while the frame is shown.
    Pump();
  } else if (phase == FramePhase::Input) {
    if (Time::IsVirtual()) WaitForTransfers();
    // Before the time-outs, so that a long frame does not lose an answer that came in time.
    Pump();
    for (const auto& transfer : _transfers) {
      if (transfer->IsOpen() && transfer->TimeoutError()) transfer->TimeOut();
    }
    std::erase_if(_transfers, [](const auto& transfer) { return !transfer->IsOpen(); });
  }
}

void NetworkSystem::Pump() {
  for (const auto& transfer : _transfers) transfer->Advance();
  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Finish(message->data.result);
  }
}

void NetworkSystem::WaitForTransfers() {
  // A hold makes no sound on the socket, so it is looked for this often.
  constexpr int kPollMilliseconds = 2;
  const auto isUnderWay = [](const auto& transfer) {
    return transfer->IsOpen() && !HeldConnection::IsHeld(transfer->ConnectionNumber());
  };
  const double start = ThreadProcessorMilliseconds();
  for (Pump(); std::ranges::any_of(_transfers, isUnderWay); Pump()) {
    curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  g_virtualWaitMilliseconds += ThreadProcessorMilliseconds() - start;
}

}  // namespace ostrel
