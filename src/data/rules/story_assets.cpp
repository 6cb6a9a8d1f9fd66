/*
 * Builds asset paths and bundle names from the columns of a scenario line, reads the pieces of
 * background effect texts, and collects the bundles that a script needs. The picture and prefab
 * builders take their last separator from one helper, so an asset's path and its bundle's name
 * differ in a single character. The collecting functions end in AddAssetBundleName, which keeps
 * the list free of duplicates.
 */
#include "data/rules/story_assets.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "data/common/appli_enum/stories.h"
#include "data/common/id_list.h"
#include "engine/text/strings.h"

namespace ostrel::StoryUtil {
namespace {

// Stands where a member's id would, for somebody who has only a plain picture.
constexpr int kNoMemberId = 999;
// The "_2" that ends a character value.
constexpr std::size_t kFaceLength = 2;

char Separator(bool isBundle) {
  return isBundle ? '_' : '.';
}

// Nothing when the piece is missing; 0 when it is no number.
std::optional<int> EffectNumber(std::string_view data, std::size_t index) {
  const auto pieces = IdList::Entries(data);
  if (index >= pieces.size()) return std::nullopt;
  return ParseInt(pieces[index]).value_or(0);
}

}  // namespace

std::string GetStoryCSVPath(AppliEnum::StoryType storyType, int episodeId) {
  const auto in = [&](std::string_view folder) {
    return fmt::format("misc/story/{}/{}_csv", folder, episodeId);
  };
  switch (storyType) {
    case AppliEnum::StoryType::ARTIST:
      return in("artist");
    case AppliEnum::StoryType::PROFILE:
      return in("profile");
    case AppliEnum::StoryType::SIDE:
      return in("side");
    case AppliEnum::StoryType::EVENT:
      return in("event");
  }
  // Reached by a value that is none of the enumerators.
  return "";
}

std::string GetBgAssetPath(std::string_view bg, bool isBundle) {
  return fmt::format("misc/textures/story/bg/{}{}jpg", bg, Separator(isBundle));
}

std::string GetBgEffectAssetPath(int bgEffectId, bool isBundle) {
  return fmt::format("misc/prefabs/page/story/play/effect/bgeffect{}{}prefab", bgEffectId,
                     Separator(isBundle));
}

std::string GetStampAssetBundleName(int stampId, bool isBundle) {
  return fmt::format("misc/textures/story/stamp/{}{}png", stampId, Separator(isBundle));
}

std::string GetStoryMemberSpriteAtlasAssetBundleName(std::string_view chara, bool isBundle) {
  return fmt::format("misc/sprite_atlas/member/{}{}spriteatlas", chara, Separator(isBundle));
}

std::string GetStoryMemberBaseSpriteBundleName(std::string_view chara, bool isBundle) {
  // Cuts the last two characters whatever they are, so "101/1_2_3" becomes "101/1_2". The minimum
  // matters because removing more than the view holds is undefined.
  chara.remove_suffix(std::min(kFaceLength, chara.size()));
  return GetStoryMemberOtherSpriteBundleName(chara, isBundle);
}

std::string GetStoryMemberOtherSpriteBundleName(std::string_view chara, bool isBundle) {
  return fmt::format("misc/textures/story/member/{}{}png", chara, Separator(isBundle));
}

bool IsMemberData(std::string_view chara) {
  // Without a slash the whole text is tried. "101/1_2_3" is a member; "999/1" and "crowd" are not,
  // the latter because an unreadable number falls back to the same id.
  return ParseInt(chara.substr(0, chara.find('/'))).value_or(kNoMemberId) != kNoMemberId;
}

std::string GetBgEffectData(std::string_view data, int index) {
  const auto pieces = IdList::Entries(data);
  // The signed size lets a negative index be compared without turning into a huge unsigned one.
  return index >= 0 && index < std::ssize(pieces) ? pieces[index] : "";
}

int GetBgEffectId(std::string_view data) {
  return EffectNumber(data, 0).value_or(0);
}

int GetBgEffectSecondId(std::string_view data) {
  return EffectNumber(data, 1).value_or(0);
}

int GetBgEffectLineValue(std::string_view data) {
  // The default of 1 makes a missing piece come out as 0; "5|3" gives 2.
  return EffectNumber(data, 1).value_or(1) - 1;
}

int GetBgEffectMemberValue(std::string_view data) {
  return EffectNumber(data, 2).value_or(1);
}

int GetOneFigureEffectSide(std::string_view data) {
  const std::string place = GetBgEffectData(data, 2);
  // Compared as text, not as a number, so "01" stands in the centre.
  return place == "1" ? -1 : place == "3" ? 1 : 0;
}

void AddAssetBundleName(std::vector<std::string>& list, std::string name) {
  // A linear search that keeps the order in which names were first added.
  if (std::ranges::find(list, name) == list.end()) list.push_back(std::move(name));
}

void AddAssetBundleNameBg(std::vector<std::string>& list, std::string_view bg) {
  if (!bg.empty()) AddAssetBundleName(list, GetBgAssetPath(bg, true));
}

void AddAssetBundleNameMember(std::vector<std::string>& list, std::string_view chara) {
  if (chara.empty()) return;
  if (IsMemberData(chara)) {
    // A member needs two bundles: the atlas is named by the full value, face included, and the
    // body by the value without its face. Lines that change only the face therefore add a new
    // atlas but no second body.
    AddAssetBundleName(list, GetStoryMemberSpriteAtlasAssetBundleName(chara, true));
    AddAssetBundleName(list, GetStoryMemberBaseSpriteBundleName(chara, true));
  } else {
    AddAssetBundleName(list, GetStoryMemberOtherSpriteBundleName(chara, true));
  }
}

void AddAssetBundleNameSound(std::vector<std::string>& list, AudioPaths::AudioType audioType,
                             std::string_view file) {
  if (file.empty()) return;
  AddAssetBundleName(list,
                     AudioPaths::GetAssetBundleNameAcb(AudioPaths::GetLoadPath(audioType, file)));
}

}  // namespace ostrel::StoryUtil
