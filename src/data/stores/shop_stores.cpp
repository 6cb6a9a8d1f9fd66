/*
 * Looks up the counts of purchases, gacha draws and watched ad movies. Shop counters sit in a map
 * under shop, common and stock id, while the other two stores search their rows; a gacha or movie
 * without a row counts as 0.
 */
#include "data/stores/shop_stores.h"

namespace ostrel {

Row<UserShopCommonCounterModel> UserShop::GetCommonCounter(int shopId, int commonId,
                                                           int stockId) const {
  // Uses find because operator[] would add a null entry for an unknown stock, and cannot be called
  // in a const method.
  const auto found = _commonCounterMaps.find({shopId, commonId, stockId});
  return found == _commonCounterMaps.end() ? nullptr : found->second;
}

void UserShop::UpdateCommonCounter(const Rows<UserShopCommonCounterModel>& commonCounters) {
  for (const auto& counter : commonCounters) {
    // A counter with the same three ids is replaced and the others stay, so an answer may carry
    // just the counters that changed.
    _commonCounterMaps[{counter->shopId, counter->shopCommonId, counter->shopStockId}] = counter;
  }
  // Comes after the loop, so a listener that calls GetCommonCounter already gets the new counts.
  ServerObverver::UserShopCommonCounter::UpdateSubject.Emit(commonCounters);
}

Row<UserGachaCountModel> UserGachaCount::GetByMasterIds(int gachaId, int gachaDetailId) {
  return FirstWhere([&](const auto& row) {
    return row.gachaId == gachaId && row.gachaDetailId == gachaDetailId;
  });
}

int UserGachaCount::GetDrawCount(int gachaId, int gachaDetailId) {
  const auto row = GetByMasterIds(gachaId, gachaDetailId);
  return row ? row->drawCount : 0;
}

int UserGachaCount::GetFreeDrawCount(int gachaId, int gachaDetailId) {
  const auto row = GetByMasterIds(gachaId, gachaDetailId);
  return row ? row->freeDrawCount : 0;
}

int UserAdMovie::GetCount(int adMovieId) {
  const auto movie = FirstWhere([&](const auto& row) { return row.adMovieId == adMovieId; });
  return movie ? movie->count : 0;
}

}  // namespace ostrel
