/*
 * Collects the voices that the master table lists for the asked type and plays one of them, picked
 * at random.
 */
#include "app/title/title_voice.h"

#include "data/master/system_tables.h"
#include "engine/core/random.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {

Task<> PlayVoice(TitleVoice type) {
  std::vector<std::string> voices;
  for (const auto& row : MasterDataAccessor::topVoice.All()) {
    if (row->type == static_cast<int>(type)) voices.push_back(row->voice);
  }
  // Without a matching row there is no index to draw, so the call ends silently.
  if (voices.empty()) return {};
  return AppliSoundManager::instance->PlayVoice(
      voices[Random::Range(0, static_cast<int>(voices.size()))]);
}

}  // namespace ostrel
