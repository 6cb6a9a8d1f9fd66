/*
 * Loads an episode's script through the resource manager, parses its text into lines, and measures
 * what is still to be downloaded for it. GetStoryDownloadSize feeds the columns of each line to
 * the bundle collectors and asks for the total twice, first without the voices and then with them.
 */
#include "data/rules/story_loader.h"

#include "data/rules/csv_parser.h"
#include "data/rules/story_assets.h"
#include "data/rules/story_util.h"
#include "engine/asset/text_asset.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel::StoryUtil {
namespace {

Task<std::int64_t> DownloadSizeOf(std::vector<std::string> bundles) {
  const auto info = co_await AppliResourceManager::GetDownloadInfoAsync(
      std::move(bundles), /*includeDependencies=*/true, /*isHashList=*/false);
  co_return info.totalSize;
}

}  // namespace

Task<std::vector<StoryData>> LoadCsv(AppliEnum::StoryType storyType, int episodeId) {
  const std::string path = GetStoryCSVPath(storyType, episodeId);
  const auto script =
      co_await AppliResourceManager::LoadAssetAsync<TextAsset>(path, /*isNotifyDownload=*/true);
  // Throwing lets the caller tell a missing script from one without lines.
  if (!script) throw AssetError(fmt::format("Story {} has no script", episodeId));
  co_return CSVParser<StoryData>::Parse(script->Text());
}

Task<StoryDownloadSize> GetStoryDownloadSize(int episodeId) {
  using AudioPaths::AudioType;
  const std::vector<StoryData> lines = co_await LoadCsv(GetStoryType(episodeId), episodeId);
  std::vector<std::string> bundles;
  // Kept apart so that the first total can be taken before the voices join.
  std::vector<std::string> voices;
  for (const StoryData& line : lines) {
    AddAssetBundleNameBg(bundles, line.bg);
    AddAssetBundleNameMember(bundles, line.chara1);
    AddAssetBundleNameMember(bundles, line.chara2);
    AddAssetBundleNameMember(bundles, line.chara3);
    AddAssetBundleNameSound(bundles, AudioType::BGM, line.bgm);
    AddAssetBundleNameSound(bundles, AudioType::SE, line.se);
    AddAssetBundleNameSound(voices, AudioType::VOICE, line.voice1);
  }

  StoryDownloadSize size;
  // Passed as a copy, since the list is extended and used again below.
  size.withoutVoice = co_await DownloadSizeOf(bundles);
  bundles.insert(bundles.end(), voices.begin(), voices.end());
  size.withVoice = co_await DownloadSizeOf(bundles);
  co_return size;
}

}  // namespace ostrel::StoryUtil
