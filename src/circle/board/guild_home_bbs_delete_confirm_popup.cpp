#include "circle/board/guild_home_bbs_delete_confirm_popup.h"

#include "circle/facade/guild_requests.h"
#include "data/api/requests/guild_board_requests.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsDeleteConfirmPopup);

void GuildHomeBbsDeleteConfirmPopup::Initialize(std::vector<std::string> deleteIds,
                                                Callback onSuccess) {
  _deleteIds = std::move(deleteIds);
  _onSuccess = std::move(onSuccess);
}

Task<std::shared_ptr<GuildBbsDeleteResponse>> GuildHomeBbsDeleteConfirmPopup::BbsDeleteRequest(
    std::vector<std::string> bbsIds) {
  const auto request = std::make_shared<GuildBbsDeleteRequest>();
  request->requestBody.bbsIds = std::move(bbsIds);
  const auto answer = co_await request->Post();
  GuildUtil::CheckRequestError(request->GetResultCommon());
  co_return request->ok ? answer : nullptr;
}

Task<> GuildHomeBbsDeleteConfirmPopup::OnClickPositive() {
  if (_isSending) co_return;
  _isSending = true;
  std::shared_ptr<GuildBbsDeleteResponse> answer;
  // A refusal keeps the posts on the server, so they stay on the board too; a refusal that the
  // player could only close closes this as well.
  const ScopeExit close([this, &answer] { Close(answer != nullptr); });
  answer = co_await BbsDeleteRequest(_deleteIds);
  if (answer) CallIfSet(_onSuccess);
}

}  // namespace ostrel
