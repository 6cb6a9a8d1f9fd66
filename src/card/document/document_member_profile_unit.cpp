/*
 * Shows one profile row as title and value, or a grey hint and a lock while it is not released.
 * The row is kept in _master, so that a tap can show its release conditions.
 */
#include "card/document/document_member_profile_unit.h"

#include "card/document/document_release_condition.h"
#include "data/common/appli_enum/controls.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

}  // namespace

OSTREL_REGISTER(DocumentMemberProfileUnit, _textTitle, _textValue, _lockObj, OnClick);

void DocumentMemberProfileUnit::SetView(DtoPtr<DTOMemberPersonalDetail> row, bool isReleased) {
  _master = std::move(row);
  const auto type = Master::memberPersonalType.Find(_master->typeId);
  // A type missing from the master gives an empty title, and below a value without its unit.
  _textTitle->SetText(type ? type->name : "");
  if (isReleased) {
    _textValue->SetText(_master->description + (type ? type->unit : ""));
    _textValue->SetFontColor(AppliEnum::FontColorType::black);
  } else {
    _textValue->SetText("ストーリーを読み進めると開放");
    _textValue->SetFontColor(AppliEnum::FontColorType::light_gray);
  }
  _lockObj->SetActive(!isReleased);
}

void DocumentMemberProfileUnit::SetBlank() {
  // Without a row, OnClick does nothing.
  _master = nullptr;
  _textValue->SetText("");
  _lockObj->SetActive(false);
}

void DocumentMemberProfileUnit::OnClick() {
  if (_master && !_master->releaseConditions.empty()) {
    ShowReleaseCondition(_master->releaseConditions);
  }
}

}  // namespace ostrel
