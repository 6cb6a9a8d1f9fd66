#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/audio/mixed_output.h"

namespace ostrel {
namespace {

// SDL does not tell the latency. Its back ends keep about two buffers queued.
constexpr FrameCount kLatency = 2 * Mixer::kBlockFrames;
constexpr std::chrono::milliseconds kRefillInterval{10};

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class DeviceOutput final : public MixedOutput {
 public:
  DeviceOutput() : MixedOutput(kLatency) {}

  ~DeviceOutput() override {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kOutputChannels;
    format.samples = Mixer::kBlockFrames;
    format.callback = &DeviceOutput::Callback;
    format.userdata = this;
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) return false;

    _refiller = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        RefillStreams();
        std::this_thread::sleep_for(kRefillInterval);
      }
    });
    SDL_PauseAudioDevice(_device, 0);
    return true;
  }

  // The callback cannot read the frame's clock, so both sides read the system's.
  void Update(double) override { MixedOutput::Update(SteadySeconds()); }

 private:
  static void Callback(void* self, Uint8* buffer, int size) {
    const std::span stereo(reinterpret_cast<float*>(buffer), size / sizeof(float));
    static_cast<DeviceOutput*>(self)->Render(stereo, SteadySeconds());
  }

  SDL_AudioDeviceID _device = 0;
  std::jthread _refiller;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  auto output = std::make_unique<DeviceOutput>();
  if (!output->Open()) return nullptr;
  return output;
}

}  // namespace ostrel
