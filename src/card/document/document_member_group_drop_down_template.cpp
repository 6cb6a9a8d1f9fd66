/*
 * Turns a marker inside a row's text into a visible lock. Update watches the label beside this
 * component until the marker turns up; UpdateItemView then shows the lock, strips the marker and
 * greys the text. The stripped text has to equal a relationship's name, because OnClickLock finds
 * the release conditions by that name.
 */
#include "card/document/document_member_group_drop_down_template.h"

#include "card/document/document_member_group.h"
#include "card/document/document_release_condition.h"
#include "data/common/appli_enum/controls.h"
#include "data/common/color_util.h"
#include "data/master/member_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

}  // namespace

OSTREL_REGISTER(DocumentMemberGroupDropDownTemplate, _lockObj, OnClickLock);

Ref<Text> DocumentMemberGroupDropDownTemplate::Label() const {
  const Ref<Node> row = GetNode().Parent();
  const Ref<Node> label = row ? row->Find("label") : nullptr;
  return label ? label->GetComponent<Text>() : nullptr;
}

// A row is filled after it is made, so it is looked at until its text carries no marker.
void DocumentMemberGroupDropDownTemplate::Update() {
  const Ref<Text> label = Label();
  if (label && HasLockMarker(label->GetText())) UpdateItemView();
}

void DocumentMemberGroupDropDownTemplate::UpdateItemView() {
  const Ref<Text> label = Label();
  if (!label) return;
  const bool isLocked = HasLockMarker(label->GetText());
  // Set before the early return, so a row without a marker gets its lock hidden. A second call on
  // a stripped row would hide it too, which is why Update checks for the marker first.
  _lockObj->SetActive(isLocked);
  if (!isLocked) return;
  label->SetText(WithoutLockMarker(std::string(label->GetText())));
  label->SetColor(ColorUtil::GetColorRGBA(AppliEnum::FontColorType::light_gray));
}

void DocumentMemberGroupDropDownTemplate::OnClickLock() {
  const Ref<Text> label = Label();
  if (!label || !Master::memberRelationship.IsExists()) return;
  for (const auto& row : Master::memberRelationship.All()) {
    // The first row with this name wins.
    if (row->name == label->GetText()) {
      ShowReleaseCondition(row->releaseConditions);
      return;
    }
  }
}

}  // namespace ostrel
