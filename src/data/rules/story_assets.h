// The assets that the columns of a scenario script name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/common/audio_paths.h"

namespace ostrel::AppliEnum {
enum class StoryType;
}  // namespace ostrel::AppliEnum

namespace ostrel::StoryUtil {

// Empty for an unknown type.
std::string GetStoryCSVPath(AppliEnum::StoryType storyType, int episodeId);

// `isBundle` gives the bundle's name ("…_png") in place of the asset's ("….png").
std::string GetBgAssetPath(std::string_view bg, bool isBundle);
std::string GetBgEffectAssetPath(int bgEffectId, bool isBundle);
std::string GetStampAssetBundleName(int stampId, bool isBundle);
std::string GetStoryMemberSpriteAtlasAssetBundleName(std::string_view chara, bool isBundle);
// The body, which all faces of one pose share.
std::string GetStoryMemberBaseSpriteBundleName(std::string_view chara, bool isBundle);
std::string GetStoryMemberOtherSpriteBundleName(std::string_view chara, bool isBundle);

// Whether the character is a member's figure rather than a plain picture.
bool IsMemberData(std::string_view chara);
inline bool IsVaildData(std::string_view data) {
  return !data.empty();
}
inline bool IsExistChoiceData(std::string_view select) {
  return !select.empty();
}

// The pieces of a background effect, "id|second|third". A missing piece is empty.
std::string GetBgEffectData(std::string_view data, int index);
int GetBgEffectId(std::string_view data);
int GetBgEffectSecondId(std::string_view data);
// The second piece counted from 0; 0 without one.
int GetBgEffectLineValue(std::string_view data);
// The third piece; 1 without one.
int GetBgEffectMemberValue(std::string_view data);
// Where an effect of one figure stands, by its third piece: -1 on the left ("1"), 1 on the right
// ("3"), and 0 in the centre for anything else.
int GetOneFigureEffectSide(std::string_view data);

// These add the bundles that `list` lacks. An empty column names none.
void AddAssetBundleName(std::vector<std::string>& list, std::string name);
void AddAssetBundleNameBg(std::vector<std::string>& list, std::string_view bg);
void AddAssetBundleNameMember(std::vector<std::string>& list, std::string_view chara);
void AddAssetBundleNameSound(std::vector<std::string>& list, AudioPaths::AudioType audioType,
                             std::string_view file);

}  // namespace ostrel::StoryUtil
