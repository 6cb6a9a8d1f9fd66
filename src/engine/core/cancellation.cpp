/*
 * Cancellation is a flag that is read, not a signal that is sent: a token holds shared lifetimes,
 * and ending any one of them makes its checks answer yes.
 */
#include "engine/core/cancellation.h"

#include <algorithm>

#include "engine/core/object.h"

namespace ostrel {

CancellationToken::CancellationToken(std::shared_ptr<const Lifetime> lifetime)
    : _lifetimes{std::move(lifetime)} {}

bool CancellationToken::IsCancelled() const {
  return std::ranges::any_of(
      _lifetimes, [](const auto& lifetime) { return lifetime->stage != Lifetime::Stage::Alive; });
}

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw Cancelled();
}

CancellationSource::CancellationSource()
    : _lifetime(std::make_shared<Lifetime>()), _token(_lifetime) {}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
  CancellationSource source;
  auto& lifetimes = source._token._lifetimes;
  for (const CancellationToken& token : tokens) {
    // Copies the lifetimes, not the token, so a token of a linked source brings along all that it
    // was linked to.
    lifetimes.insert(lifetimes.end(), token._lifetimes.begin(), token._lifetimes.end());
  }
  return source;
}

void CancellationSource::Cancel() const {
  _lifetime->stage = Lifetime::Stage::Destroyed;
}

CancellationToken CancellationSource::Renew(std::initializer_list<CancellationToken> tokens) {
  // Comes before the assignment, which replaces the lifetime that earlier tokens still watch.
  Cancel();
  *this = Linked(tokens);
  return _token;
}

}  // namespace ostrel
