// The popups with which the server stops play: for maintenance, a new client, or new resources.
#pragma once

#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class MaintenancePopup : public BasePopup {
  OSTREL_COMPONENT(MaintenancePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/top/popup/maintenancepopup_prefab";

  // The message is "text" or "text|period". An empty one keeps the template's.
  void SetData(int errorCode, const std::string& errorMessage);

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickClose() override;

  Ref<BaseRichText> _message;
  Ref<BaseRichText> _textDateTime;
  int _maintenanceCode = 0;
};

class UpdateAppPopup : public BasePopup {
  OSTREL_COMPONENT(UpdateAppPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/top/popup/updateapppopup_prefab";

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickClose() override;
};

class UpdateResoucePopup : public BasePopup {
  OSTREL_COMPONENT(UpdateResoucePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/top/popup/updateresourcepopup_prefab";

 private:
  Task<> OnClickPositive() override;
};

}  // namespace ostrel
