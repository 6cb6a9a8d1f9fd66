#include "shell/sound/audio_middleware_initializer.h"

#include <fmt/format.h>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

// Opening the device can stall a frame; by now the splash is on the screen.
constexpr int kStartDelayFrames = 5;

}  // namespace

OSTREL_REGISTER(AudioLibraryInitializer);
OSTREL_REGISTER(AudioErrorHandler);
OSTREL_REGISTER(AudioMiddlewareInitializer, _libraryInitializerTemplate, _errorHandlerTemplate);

void AudioLibraryInitializer::Awake() {
  GetSystem<AudioSystem>();
}

void AudioErrorHandler::Awake() {
  GetSystem<AudioSystem>().unknownCue.Subscribe(this, &AudioErrorHandler::OnUnknownCue);
}

void AudioErrorHandler::OnUnknownCue(std::string_view cue) {
  // The title page has buttons before the common sheet has been loaded.
  if (cue.empty() || !GetSystem<AudioSystem>().FindCueSheet(AppliSoundManager::CUESHEET_SE)) return;
  if (_reported.emplace(cue).second) ReportWarning(fmt::format("No cue sheet holds \"{}\"", cue));
}

Task<> AudioMiddlewareInitializer::Initialize() {
  co_await DelayFrames(kStartDelayFrames);
  Clone(_libraryInitializerTemplate, GetNode());
  Clone(_errorHandlerTemplate, GetNode());
}

}  // namespace ostrel
