// A scenario script, and the player's own reading of its commands.
#include "data/rules/csv_parser.h"
#include "data/rules/story_assets.h"
#include "data/rules/story_data.h"
#include "data/rules/story_script.h"
#include "fuzz/target.h"

namespace ostrel {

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
    for (const std::string* effect : {&line.bgEffectBack, &line.bgEffectFront}) {
      StoryUtil::GetBgEffectId(*effect);
      StoryUtil::GetBgEffectSecondId(*effect);
      StoryUtil::GetBgEffectData(*effect, 1);
    }
  }
  StoryScript::ReadGlossary(AsText(input));
}

}  // namespace ostrel
