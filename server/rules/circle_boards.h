// The trade and the donation pages of a circle's board. Each trade and each request is posted by
// its member when it is made, and the circle notes what becomes of it. Like the members' own posts,
// every post's `postedTime` is unique and rises with each post, so that no post falls between two
// pages.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/api/models/guild_models.h"
#include "data/common/appli_enum/circles.h"
#include "engine/text/date_format.h"

namespace ostrel::server {

class Call;

// The board's texts of "/guild/bbs/message" that the server writes.
namespace BoardNote {
inline constexpr int kDonationAsked = 401;
inline constexpr int kDonationFilled = 402;
inline constexpr int kDonationExpired = 403;
inline constexpr int kTradePutUp = 501;
inline constexpr int kTradeMade = 502;
// Told only to the owner of the trade.
inline constexpr int kTradeOffered = 601;
}  // namespace BoardNote

// The member's post of a trade just put up, at `at`.
void PostTrade(Call& call, const std::string& guildId, const GuildTradeModel& trade, DateTime at);
// The circle's note of what became of a trade; `offer` may be null. With `ownerOnly`, only the
// trade's owner reads it.
void PostTradeNote(Call& call, const std::string& guildId, int messageId,
                   const GuildTradeModel& trade, const GuildTradeOfferModel* offer, bool ownerOnly);
void PostDonation(Call& call, const GuildDonationModel& donation, DateTime at);
void PostDonationNote(Call& call, int messageId, const GuildDonationModel& donation);

inline constexpr std::size_t kBoardPageSize = 30;

// The page of a board that the client asked for, newest first, from posts in that order: LATEST
// the newest, LATEST_RANGE those after `targetTime` (the oldest of them first, so that none is
// skipped), OLD_RANGE those before it. An older page before the start of the board is empty.
template <class Post>
Rows<Post> PageOf(const Rows<Post>& newestFirst, int selectType, std::int64_t targetTime) {
  using Select = AppliEnum::GuildBbsSelectType;
  Rows<Post> page;
  if (static_cast<Select>(selectType) == Select::LATEST_RANGE) {
    Rows<Post> newer;
    for (const auto& post : newestFirst) {
      if (post->postedTime > targetTime) newer.push_back(post);
    }
    const auto keep = std::min(newer.size(), kBoardPageSize);
    page.assign(newer.end() - static_cast<std::ptrdiff_t>(keep), newer.end());
    return page;
  }
  for (const auto& post : newestFirst) {
    if (page.size() == kBoardPageSize) break;
    if (static_cast<Select>(selectType) == Select::OLD_RANGE && post->postedTime >= targetTime) {
      continue;
    }
    page.push_back(post);
  }
  return page;
}

}  // namespace ostrel::server
