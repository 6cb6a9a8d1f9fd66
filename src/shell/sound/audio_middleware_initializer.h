// Starts the sound system, before the sound manager is made.
#pragma once

#include <set>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

// Opens the sound device when it wakes, so that the first sound does not wait for that.
class AudioLibraryInitializer : public Component {
  OSTREL_COMPONENT(AudioLibraryInitializer, Component)

 protected:
  void Awake() override;
};

// Warns, once each, of cues that no sheet holds. They would otherwise just be silent.
class AudioErrorHandler : public Component {
  OSTREL_COMPONENT(AudioErrorHandler, Component)

 protected:
  void Awake() override;

 private:
  void OnUnknownCue(std::string_view cue);

  std::set<std::string> _reported;
};

class AudioMiddlewareInitializer : public SingletonComponent<AudioMiddlewareInitializer> {
  OSTREL_COMPONENT(AudioMiddlewareInitializer, Component)

 public:
  Task<> Initialize();

 private:
  Ref<AudioLibraryInitializer> _libraryInitializerTemplate;
  Ref<AudioErrorHandler> _errorHandlerTemplate;
};

}  // namespace ostrel
