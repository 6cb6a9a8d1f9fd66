/*
 * Loads a member's personal data and spreads it over the figure, the texts and the two tabs.
 * Initialize shows the first member before it fills the strip, whose changes then come back
 * through OnChangeMember to UpdateMember. _memberId is the shared state: it names the latest
 * choice, and a load that finds another id there after a wait gives up. Switching tabs only
 * toggles the two contents and loads nothing.
 */
#include "card/document/document_member_controller.h"

#include <memory>
#include <utility>
#include <vector>

#include "card/document/document_member_group.h"
#include "card/document/document_member_profile.h"
#include "card/list/member_select_footer.h"
#include "data/api/requests/card_requests.h"
#include "data/master/member_tables.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/cast_loaders.h"
#include "widgets/button/tab_controller.h"
#include "widgets/member/member_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

}  // namespace

OSTREL_REGISTER(DocumentMemberController, _memberUnit, _imageName, _textCatchphrase, _textCv,
                _tabController, _tabContentProfile, _tabContentGroup, _memberSelectFooter);

Task<> DocumentMemberController::Initialize(int initMemberId) {
  _tabController->Initialize({.initIndex = 0, .onClickTab = Bind(this, &Self::OnClickTab)});
  int memberId = initMemberId;
  // An id of 0 means no wish, and the first member of the master list is taken.
  if (memberId == 0) {
    const auto members = Master::member.All();
    if (!members.empty()) memberId = members.front()->id;
  }
  co_await UpdateMember(memberId);
  UpdateContent(_tabController->CurrentIndex());
  std::vector<int> ids;
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) ids.push_back(member->id);
  _memberSelectFooter->Initialize({.memberIds = std::move(ids),
                                   .initSelectedIds = {memberId},
                                   .isMultiple = false,
                                   .onChangeCallback = Bind(this, &Self::OnChangeMember)});
}

// A later choice wins: a member whose answer comes after another was chosen changes nothing.
Task<> DocumentMemberController::UpdateMember(int memberId) {
  // Choosing the current member again sends no request.
  if (memberId == _memberId) co_return;
  // The new id is claimed before the first wait, so loads still under way can see that they are
  // outdated.
  const int previous = std::exchange(_memberId, memberId);
  const auto member = Master::member.Find(memberId);
  if (!member) co_return;
  // Until her answer comes the member shown is the one before, and however the request ends
  // without one, the strip chooses that one again: a tap on the new one then asks again.
  Rollback putBack([this, memberId, previous] {
    // If yet another member was chosen meanwhile, the id belongs to that load and must stay.
    if (_memberId != memberId) return;
    // Put back before the strip is told, so a change reported from there would meet an equal id
    // and end at once. With 3 shown and a refused 5, both the id and the strip return to 3.
    _memberId = previous;
    _memberSelectFooter->SetSelectedMemberId(previous);
  });
  const auto request = std::make_shared<MemberPersonalRequest>();
  request->requestBody.memberId = memberId;
  const auto answer = co_await request->Post();
  if (_memberId != memberId || !request->ok || !answer) co_return;
  // From here on the answer is in, and a later return no longer undoes the choice.
  putBack.Keep();
  co_await _memberUnit->ChangeFace(memberId, 1, 1, "a");
  // Checked again after each wait, or an older member's name and texts could land under a newer
  // figure.
  if (_memberId != memberId) co_return;
  co_await LoaderMember::LoadImageName(memberId, _imageName, DestroyToken());
  if (_memberId != memberId) co_return;
  _textCatchphrase->SetText("ー " + member->catchphrase + " ー");
  _textCv->SetText("cv." + member->cv);
  _tabContentProfile->UpdateView(memberId, answer->user_member_personal);
  _tabContentGroup->UpdateView(memberId, answer->user_member_relationship);
}

void DocumentMemberController::UpdateContent(int index) {
  // Any other index leaves both contents as they are.
  if (index != 0 && index != 1) return;
  _tabContentProfile->SetActive(index == 0);
  _tabContentGroup->SetActive(index == 1);
}

void DocumentMemberController::OnClickTab(int index) {
  UpdateContent(index);
}

void DocumentMemberController::OnChangeMember() {
  UpdateMember(_memberSelectFooter->GetSelectedMemberId());
}

}  // namespace ostrel
