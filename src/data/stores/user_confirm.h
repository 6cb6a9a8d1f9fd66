// The marks that the server keeps of what the player has seen: one list of ids per type.
//
// Nothing is edited here. A change sends the whole new list, and shows once the answer is merged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/api/models/user_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"
#include "engine/core/task.h"

namespace ostrel {

namespace ConfirmType {
inline constexpr std::string_view kFirstTransitionTips = "first_transition_tips";
inline constexpr std::string_view kMusicReleased = "music_released";
inline constexpr std::string_view kStoryReleased = "story_released";
inline constexpr std::string_view kStoryMission = "story_mission";
inline constexpr std::string_view kContentRelease = "content_release";
inline constexpr std::string_view kVoice = "voice";
inline constexpr std::string_view kPhoto = "photo";
inline constexpr std::string_view kStory = "story";
}  // namespace ConfirmType

class UserConfirm : public BaseLocalData<UserConfirmModel> {
 public:
  // Never null: a type that the server has not sent has no data, and is not stored.
  Row<UserConfirmModel> GetByType(std::string_view type);
  bool IsContainsId(std::string_view type, int id);
  std::vector<int> GetIds(std::string_view type);
  bool IsShowedFirstTransitionTips(int tipsId);

  Task<> PostUpdate(std::string_view type, std::string_view data);
  // Ids that are listed already are listed again.
  Task<> AddIds(std::string_view type, const std::vector<int>& ids);
  Task<> UpdateShowedFirstTransitionTips(int tipsId);
  // These three send nothing while the type has no data.
  Task<> ClearData(std::string_view type);
  Task<> ClearData(std::string_view type, const std::vector<std::string>& entries);
  Task<> RemoveIds(std::string_view type, const std::vector<int>& ids);
};

}  // namespace ostrel
