// Every picture by what it shows: `SpriteLoader::music.LoadJacket(musicId, _jacket, token)`.
// The bundle names that the loaders build are the contract with the content server. They keep no
// state, so of two loads into one image the one that ends last decides; see BaseAsyncImage.
#pragma once

#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/common_loaders.h"
#include "shell/loaders/gacha_loader.h"
#include "shell/loaders/page_loaders.h"
#include "shell/loaders/reward_loader.h"
#include "shell/loaders/room_loader.h"

namespace ostrel::SpriteLoader {

inline constexpr LoaderCommon common;
inline constexpr LoaderCard card;
inline constexpr LoaderMember member;
inline constexpr LoaderBg bg;
inline constexpr LoaderReward reward;
inline constexpr LoaderMusic music;
inline constexpr LoaderTalk talk;
inline constexpr LoaderChallenge challenge;
inline constexpr LoaderGuild guild;
inline constexpr LoaderShop shop;
inline constexpr LoaderRoom room;
inline constexpr LoaderProfile profile;
inline constexpr LoaderGacha gacha;
inline constexpr LoaderLoginBonus loginBonus;
inline constexpr LoaderEvent events;

}  // namespace ostrel::SpriteLoader
