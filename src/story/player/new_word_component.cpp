#include "story/player/new_word_component.h"

#include "data/rules/story_data.h"
#include "engine/asset/text_asset.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "service/resources/appli_resource_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kOpen = "《";
constexpr std::string_view kClose = "》";

}  // namespace

OSTREL_REGISTER(NewWordComponent, _button, _balloon, _textNewWord, _textDescription, OnClickInfo,
                OnClickBalloon);

std::string NewWordComponent::FindNewWord(std::string_view message) {
  const std::size_t open = message.find(kOpen);
  if (open == std::string_view::npos) return {};
  const std::size_t begin = open + kOpen.size();
  const std::size_t close = message.find(kClose, begin);
  // The word needs one character at least.
  if (close == std::string_view::npos || close == begin) return {};
  return std::string(message.substr(begin, close - begin));
}

std::map<std::string, std::string, std::less<>> NewWordComponent::ReadGlossary(
    std::string_view text) {
  std::map<std::string, std::string, std::less<>> glossary;
  for (const std::string& row : Split(text, "\n", EmptyPieces::Drop)) {
    const std::size_t tab = row.find('\t');
    if (tab == std::string::npos || row.starts_with("//")) continue;
    glossary.insert_or_assign(row.substr(0, tab), row.substr(tab + 1));
  }
  return glossary;
}

void NewWordComponent::Initialize(const StoryPlaySceneContext& /*context*/) {
  _button->SetActive(false);
  _balloon->SetActive(false);
  Show();
}

Task<> NewWordComponent::LoadResources() {
  const auto glossary = co_await AppliResourceManager::LoadAssetAsync<TextAsset>(kGlossary, true);
  if (glossary) _glossary = ReadGlossary(glossary->Text());
}

void NewWordComponent::PlayStory(const StoryData& line) {
  _currentNewWord.clear();
  const bool hasWord = line.message.find(kOpen) != std::string::npos;
  if (hasWord) _currentNewWord = FindNewWord(line.message);
  _button->SetActive(hasWord);
}

void NewWordComponent::OnClickInfo() {
  if (_balloon->ActiveSelf()) return _balloon->SetActive(false);
  _textNewWord->SetText(_currentNewWord);
  const auto found = _glossary.find(_currentNewWord);
  _textDescription->SetText(found == _glossary.end() ? std::string("この言葉の説明はまだありません。")
                                                     : found->second);
  _balloon->SetActive(true);
}

void NewWordComponent::OnClickBalloon() {
  _balloon->SetActive(false);
}

}  // namespace ostrel
