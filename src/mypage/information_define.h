// The kinds of notice, and which notices each tab of the news lists.
#pragma once

#include "data/api/models/home_models.h"

namespace ostrel::InformationDefine {

enum class CategoryType { Gacha, Event, Campaign, Update, News, Important, Maintenance, Trouble };
enum class TabType { All, Update, Maintenance, Trouble };
enum class TargetOsType { All, IOS, Android };
enum class TargetUserType { All, UserId };

// Whether it is addressed to certain players only.
bool IsLimitedRelease(const InformationModel& notice);

// Those that are published now and meant for this client, the most important first.
Rows<InformationModel> SortInformationDatas(Rows<InformationModel> notices);
Rows<InformationModel> FilterdDataByTab(Rows<InformationModel> notices, TabType tab);

}  // namespace ostrel::InformationDefine
