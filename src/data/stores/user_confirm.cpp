/*
 * Reads a type's ids out of one joined text, and changes them by posting a whole new text. Reads
 * and edits both start from GetByType, so an edit is built on the list as last merged. A second
 * edit of the same type has to wait for the first one's answer, or it starts from the old list.
 */
#include "data/stores/user_confirm.h"

#include <algorithm>

#include "data/api/requests/account_requests.h"
#include "data/common/id_list.h"
#include "engine/text/strings.h"

namespace ostrel {
namespace {

// Takes the body by value, so that the coroutine owns its text while the request is under way.
Task<> Send(UserConfirmPostData body) {
  co_await PostRequest<UserConfirmRequest>(std::move(body));
}

// Not a coroutine: the filtering is done before it returns, so the row and what the predicate
// refers to need not outlive the call. Removing 5 from the entries 3, 5 and 8 sends 3 and 8.
template <class Predicate>
Task<> SendWithout(const UserConfirmModel& row, Predicate isRemoved) {
  if (row.data.empty()) return {};
  std::vector<std::string> entries = IdList::Entries(row.data);
  std::erase_if(entries, isRemoved);
  return Send({.type = row.type, .data = Join(entries, IdList::kSeparator)});
}

}  // namespace

Row<UserConfirmModel> UserConfirm::GetByType(std::string_view type) {
  const auto stored = FirstWhere([&](const auto& row) { return row.type == type; });
  return stored ? stored : MakeRow(UserConfirmModel{.type = std::string(type)});
}

bool UserConfirm::IsContainsId(std::string_view type, int id) {
  return IdList::Contains(GetByType(type)->data, id);
}

std::vector<int> UserConfirm::GetIds(std::string_view type) {
  return IdList::Ids(GetByType(type)->data);
}

bool UserConfirm::IsShowedFirstTransitionTips(int tipsId) {
  return IsContainsId(ConfirmType::kFirstTransitionTips, tipsId);
}

Task<> UserConfirm::PostUpdate(std::string_view type, std::string_view data) {
  return Send({.type = std::string(type), .data = std::string(data)});
}

Task<> UserConfirm::AddIds(std::string_view type, const std::vector<int>& ids) {
  return PostUpdate(type, IdList::Append(GetByType(type)->data, Join(ids, IdList::kSeparator)));
}

Task<> UserConfirm::UpdateShowedFirstTransitionTips(int tipsId) {
  return AddIds(ConfirmType::kFirstTransitionTips, {tipsId});
}

Task<> UserConfirm::ClearData(std::string_view type) {
  return SendWithout(*GetByType(type), [](const std::string&) { return true; });
}

// Compares the entries as text, whereas RemoveIds compares numbers.
Task<> UserConfirm::ClearData(std::string_view type, const std::vector<std::string>& entries) {
  return SendWithout(*GetByType(type), [&](const std::string& entry) {
    return std::ranges::count(entries, entry) > 0;
  });
}

Task<> UserConfirm::RemoveIds(std::string_view type, const std::vector<int>& ids) {
  return SendWithout(*GetByType(type), [&](const std::string& entry) {
    // An entry that is not a number matches no id and stays.
    const auto id = ParseInt(entry);
    return id && std::ranges::count(ids, *id) > 0;
  });
}

}  // namespace ostrel
