/*
 * Holds what member pages share: the current filter with its label, the test that decides which
 * entries stay, the message for an empty list, and the change of the displayed member. The filter
 * type drives the label, the test and the message alike, so a new type has to be added to each
 * switch.
 */
#include "card/album/member_album_page.h"

#include "data/stores/user_confirm.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/member/member_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MemberBasePrefabSceneController, _memberUnit, _memberNameImage, _filterText);

// Steps in a circle: all, released, favourites, then all again. An unknown value also returns to
// all.
MemberBasePrefabSceneController::FilterType MemberBasePrefabSceneController::NextFilterType(
    FilterType type) {
  switch (type) {
    case FilterType::ALL:
      return FilterType::RELEASE;
    case FilterType::RELEASE:
      return FilterType::FAVORITE;
    default:
      return FilterType::ALL;
  }
}

std::string MemberBasePrefabSceneController::NoneListMessage(FilterType type,
                                                             std::string_view noun) {
  // The noun fills the message for the two narrowing filters; the general message does without it.
  switch (type) {
    case FilterType::RELEASE:
      return Format(NoneReleaseFrormat, noun);
    case FilterType::FAVORITE:
      return Format(NoneFavoriteFrormat, noun);
    default:
      return NoneDataText;
  }
}

Task<> MemberBasePrefabSceneController::ChangeMemberUnit(int memberId) {
  // The face is awaited before the name image, so the name changes only once the new face is in
  // place.
  co_await _memberUnit->ChangeFace(memberId, 1, 1, "a");
  co_await SpriteLoader::member.LoadImageName(memberId, _memberNameImage, DestroyToken());
}

bool MemberBasePrefabSceneController::IsKept(bool isRelease, bool isFavorite) const {
  switch (_filterType) {
    case FilterType::RELEASE:
      return isRelease;
    case FilterType::FAVORITE:
      return isFavorite;
    default:
      // Without a narrowing filter every entry stays, whatever its two flags say.
      return true;
  }
}

void MemberBasePrefabSceneController::UpdateFilterType() {
  // A page may come without the label, and then there is nothing to update.
  if (!_filterText) return;
  switch (_filterType) {
    case FilterType::ALL:
      return _filterText->SetText(FilterAllText);
    case FilterType::RELEASE:
      return _filterText->SetText(FilterReleaseText);
    case FilterType::FAVORITE:
      return _filterText->SetText(FilterFavoriteText);
  }
  // Reached only by a value outside the three cases, which clears the label instead of leaving an
  // outdated one.
  _filterText->SetText("");
}

void MemberBasePrefabSceneController::UpdateNoneDescription(const Ref<BaseRichText>& text,
                                                            bool isListData,
                                                            std::string_view noun) const {
  text->SetActive(!isListData);
  // The message is set even while hidden, so it already fits the current filter.
  text->SetText(NoneListMessage(_filterType, noun));
}

// Both arguments are taken by value, because the coroutine still needs them after its first wait.
Task<> MemberBasePrefabSceneController::BackClearingConfirms(std::string type,
                                                             std::vector<std::string> entries) {
  // With nothing to clear no request is made. Otherwise the page waits for it, and goes back only
  // when it has succeeded.
  if (!entries.empty()) co_await ServerData::userConfirm->ClearData(type, entries);
  co_await BasePrefabSceneController::OnClickBack();
}

}  // namespace ostrel
