// One pick among rows by their weights, which are the tables' figures to a thousandth.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "server/api/call.h"
#include "server/api/refusal.h"

namespace ostrel::server {

// Refuses rows whose weights add up to nothing.
template <class Row, class Weight>
const Row* Pick(Call& call, const std::vector<const Row*>& rows, Weight weight) {
  std::vector<std::int64_t> weights;
  std::int64_t total = 0;
  for (const Row* row : rows) {
    weights.push_back(std::max<std::int64_t>(0, std::llround(double(weight(*row)) * 1000)));
    total += weights.back();
  }
  Require(total > 0 && total < INT32_MAX, "nothing to draw from", ResultCode::kServerFault);
  std::int64_t roll = call.RandomBelow(static_cast<int>(total));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (roll < weights[i]) return rows[i];
    roll -= weights[i];
  }
  return rows.back();
}

}  // namespace ostrel::server
