/*
 * Runs the documents page with its member tab and its group tab. OnCreate takes the ids from the
 * scene context, prepares both controllers and then shows the one for the current tab; later taps
 * just switch which is active. OpenDocumentTop is the way in that fills the context.
 */
#include "card/document/document_top_page.h"

#include "card/card_page_schedulers.h"
#include "card/card_screens.h"
#include "card/document/document_member_controller.h"
#include "card/document/document_unit_controller.h"
#include "data/saves/local_save_document.h"
#include "engine/scene/register.h"
#include "shell/page/shell_destinations.h"
#include "widgets/button/tab_controller.h"

namespace ostrel {

OSTREL_REGISTER(DocumentTopPrefabSceneController, _tabController, _memberController,
                _unitController);

Task<> DocumentTopPrefabSceneController::OnCreate() {
  _context = GetSceneContext<DocumentTopSceneContext>();
  // A page opened without a context gets a default one, so the reads below need no null check.
  if (!_context) _context = std::make_shared<DocumentTopSceneContext>();
  // A unit id above 0 opens the group tab: unitId 3 gives index 1, unitId 0 gives index 0.
  _tabController->Initialize(
      {.initIndex = _context->unitId > 0 ? 1 : 0, .onClickTab = Bind(this, &Self::OnClickTab)});
  // Both controllers are filled, the hidden one too, because UpdateContent loads nothing.
  co_await _memberController->Initialize(_context->memberId);
  co_await _unitController->Initialize(_context->unitId);
  UpdateContent(_tabController->CurrentIndex());
  // Opening the documents clears the mark of what is new in them.
  LocalSaveDocument::Reset();
}

void DocumentTopPrefabSceneController::UpdateContent(int index) {
  if (index != 0 && index != 1) return;
  _memberController->SetActive(index == 0);
  _unitController->SetActive(index == 1);
}

void DocumentTopPrefabSceneController::OnClickTab(int index) {
  UpdateContent(index);
}

// Back from the documents always goes home.
Task<> DocumentTopPrefabSceneController::OnClickBack() {
  const SchedulerPtr home = MakeHomeScheduler();
  home->clearHistory = true;
  OpenPage(home);
  return {};
}

void OpenDocumentTop(int memberId, int unitId) {
  OpenPage<DocumentTopScheduler>([&](DocumentTopSceneContext& context) {
    context.memberId = memberId;
    context.unitId = unitId;
  });
}

}  // namespace ostrel
