/*
 * Holds a line's choices back until its message has ended, then turns a click into the id of the
 * line to go to. PlayStory stores the line, OnEndMessage fills the buttons from it and
 * OnClickChoice reads the target from the same stored line, so the three must run in that order.
 * The back button keeps its own copy of the line and compares ids instead.
 */
#include "story/player/choice_component.h"

#include "data/common/id_list.h"
#include "data/rules/story_script.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "widgets/button/base_rich_text_button.h"

namespace ostrel {

OSTREL_REGISTER(ChoiceComponent, _choiceButtonList, OnClickChoice);
OSTREL_REGISTER(BackButtonComponent, _button);

void ChoiceComponent::Initialize(const StoryPlaySceneContext& /*context*/) {
  Hide();
}

void ChoiceComponent::PlayStory(const StoryData& line) {
  Hide();
  if (line.choice.empty()) {
    _currentData.reset();
    return;
  }
  _currentData = line;
  if (const auto callback = _onChoiceStartCallback) callback();
}

void ChoiceComponent::OnEndMessage() {
  if (!_currentData) return;
  Show();
  const std::vector<std::string> captions = Split(_currentData->choice, IdList::kSeparator);
  // With two captions and three buttons, the first two get text and the third one's parent is
  // switched off. Captions beyond the last button are dropped.
  for (std::size_t i = 0; i < _choiceButtonList.size(); ++i) {
    const Ref<BaseRichTextButton>& button = _choiceButtonList[i];
    const bool isOffered = i < captions.size();
    button->GetNode().Parent()->SetActive(isOffered);
    if (isOffered) button->SetText(captions[i]);
  }
}

void ChoiceComponent::OnClickChoice(int index) {
  if (!_currentData || !GetNode().ActiveSelf()) return;
  const auto ids = StoryScript::ReadChoiceGotoIds(_currentData->gotoId);
  // A choice without a target is ignored before Hide, so the choices stay up for another click.
  if (index < 0 || index >= std::ssize(ids) || !ids[index]) return;
  Hide();
  if (const auto callback = _onSelectedCallback) callback(*ids[index]);
}

void BackButtonComponent::Initialize(const StoryPlaySceneContext& /*context*/) {
  _button->SetActive(false);
}

void BackButtonComponent::AddLoadResource(const StoryData& line) {
  if (_firstMessageId == 0 && !line.message.empty()) _firstMessageId = line.id;
}

void BackButtonComponent::PlayStory(const StoryData& line) {
  _currentData = line;
  _isOffered = false;
  _button->SetActive(false);
}

void BackButtonComponent::OnEndMessage() {
  _isOffered = _currentData && _currentData->id > _firstMessageId;
  _button->SetActive(_isOffered && _isShown);
}

void BackButtonComponent::SetShown(bool isShown) {
  _isShown = isShown;
  _button->SetActive(_isOffered && _isShown);
}

}  // namespace ostrel
