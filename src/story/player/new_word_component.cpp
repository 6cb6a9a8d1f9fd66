/*
 * Marks the lines whose message holds an opening 《 with a button, and explains the marked word in
 * a balloon. LoadResources fills the glossary, PlayStory picks the word for the line on stage, and
 * the lookup waits until OnClickInfo opens the balloon.
 */
#include "story/player/new_word_component.h"

#include "data/rules/story_data.h"
#include "data/rules/story_script.h"
#include "engine/asset/text_asset.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "service/resources/appli_resource_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kOpen = "《";

}  // namespace

OSTREL_REGISTER(NewWordComponent, _button, _balloon, _textNewWord, _textDescription, OnClickInfo,
                OnClickBalloon);

void NewWordComponent::Initialize(const StoryPlaySceneContext& /*context*/) {
  _button->SetActive(false);
  _balloon->SetActive(false);
  Show();
}

Task<> NewWordComponent::LoadResources() {
  const auto glossary = co_await AppliResourceManager::LoadAssetAsync<TextAsset>(kGlossary, true);
  // A glossary that did not load leaves the map empty, so a tap then shows the fallback sentence.
  if (glossary) _glossary = StoryScript::ReadGlossary(glossary->Text());
}

void NewWordComponent::PlayStory(const StoryData& line) {
  // Cleared first, so that a line without a marked word does not keep the word of an earlier line.
  _currentNewWord.clear();
  const bool hasWord = line.message.find(kOpen) != std::string::npos;
  if (hasWord) _currentNewWord = StoryScript::FindNewWord(line.message);
  _button->SetActive(hasWord);
}

void NewWordComponent::OnClickInfo() {
  // The button is a toggle: a tap on an open balloon closes it and leaves its texts alone.
  if (_balloon->ActiveSelf()) return _balloon->SetActive(false);
  _textNewWord->SetText(_currentNewWord);
  const auto found = _glossary.find(_currentNewWord);
  _textDescription->SetText(
      found == _glossary.end() ? std::string("この言葉の説明はまだありません。") : found->second);
  _balloon->SetActive(true);
}

void NewWordComponent::OnClickBalloon() {
  _balloon->SetActive(false);
}

}  // namespace ostrel
