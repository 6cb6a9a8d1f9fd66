#include <chrono>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>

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

// While SDL looks for a device, the sound library that it tries on the way prints each of its
// failures on the terminal. The game says once that it found none instead.
class QuietSoundLibrary {
 public:
  using Handler = void (*)(const char* file, int line, const char* function, int error,
                           const char* format, ...);

  QuietSoundLibrary() : _library(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (_library) _setHandler = dlsym(_library, "snd_lib_error_set_handler");
    SetHandler(&Ignore);
  }
  QuietSoundLibrary(const QuietSoundLibrary&) = delete;
  ~QuietSoundLibrary() {
    SetHandler(nullptr);
    if (_library) dlclose(_library);
  }

 private:
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}

  void SetHandler(Handler handler) const {
    if (_setHandler) reinterpret_cast<int (*)(Handler)>(_setHandler)(handler);
  }

  void* _library;
  void* _setHandler = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() {
  const QuietSoundLibrary quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  auto output = std::make_unique<DeviceOutput>();
  if (!output->Open()) return nullptr;
  return output;
}

}  // namespace ostrel
