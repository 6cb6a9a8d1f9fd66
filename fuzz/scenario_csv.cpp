// A scenario script, and the player's own reading of its commands.
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/csv_parser.h"
#include "data/rules/story_assets.h"
#include "data/rules/story_data.h"
#include "data/rules/story_script.h"
#include "fuzz/target.h"

namespace ostrel {
namespace {

// A figure's value, as the player reads it: a member's pose and face, or a plain picture.
void ReadFigure(std::string_view chara, std::vector<std::string>& bundles) {
  if (StoryUtil::IsMemberData(chara)) {
    StoryUtil::GetStoryMemberSpriteAtlasAssetBundleName(chara, false);
    StoryUtil::GetStoryMemberBaseSpriteBundleName(chara, false);
  } else {
    StoryUtil::GetStoryMemberOtherSpriteBundleName(chara, false);
  }
  StoryUtil::AddAssetBundleNameMember(bundles, chara);
}

}  // namespace

OSTREL_FUZZ(input) {
  const auto lines = CSVParser<StoryData>::TryParse(AsText(input));
  if (!lines) return;
  StoryScript::FindFault(*lines);
  for (const StoryData& line : *lines) {
    StoryScript::ReadFrontImg(line.frontImg);
    StoryScript::ReadGotoId(line.gotoId);
    StoryScript::ReadChoiceGotoIds(line.gotoId);
    StoryScript::FindNewWord(line.message);
    StoryScript::SizedMessage(line);
    std::vector<std::string> bundles;
    StoryUtil::AddAssetBundleNameBg(bundles, line.bg);
    for (const std::string* chara : {&line.chara1, &line.chara2, &line.chara3}) {
      ReadFigure(*chara, bundles);
    }
    for (const std::string* effect : {&line.bgEffectBack, &line.bgEffectFront}) {
      StoryUtil::GetBgEffectId(*effect);
      StoryUtil::GetStampAssetBundleName(StoryUtil::GetBgEffectSecondId(*effect), true);
      StoryUtil::GetBgEffectLineValue(*effect);
      StoryUtil::GetBgEffectMemberValue(*effect);
      StoryUtil::GetOneFigureEffectSide(*effect);
      // The figures that effects of one or two members name.
      for (int index = -1; index <= 3; ++index) {
        ReadFigure(StoryUtil::GetBgEffectData(*effect, index), bundles);
      }
    }
  }
  StoryScript::ReadGlossary(AsText(input));
}

}  // namespace ostrel
