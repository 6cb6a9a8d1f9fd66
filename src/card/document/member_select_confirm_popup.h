// The question whether a member is the one chosen, with her face; yes runs what the caller gave.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class Image;

class MemberSelectConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(MemberSelectConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/memberselectconfirmpopup_prefab";

  void Initialize(int memberId, std::function<void()> callback);

 private:
  Task<> OnClickPositive() override;

  Ref<Image> _memberImage;
  std::function<void()> _callback;
};

}  // namespace ostrel
