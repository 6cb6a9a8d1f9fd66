// Offers the first new word of a line's message ("《…》"), and a balloon that explains it. The
// explanations are the lines of the glossary text, each a word, a tab and what it means.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "story/player/base_story_component.h"

namespace ostrel {

class BaseRichText;

class NewWordComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(NewWordComponent, BaseStoryComponent)

 public:
  static constexpr char kGlossary[] = "misc/story/glossary_txt";

  void Initialize(const StoryPlaySceneContext& context) override;
  Task<> LoadResources() override;
  void PlayStory(const StoryData& line) override;

  void OnClickInfo();
  void OnClickBalloon();

 private:
  Ref<Node> _button;
  Ref<Node> _balloon;
  Ref<BaseRichText> _textNewWord;
  Ref<BaseRichText> _textDescription;
  std::string _currentNewWord;
  std::map<std::string, std::string, std::less<>> _glossary;
};

}  // namespace ostrel
