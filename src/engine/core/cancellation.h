// Cooperative cancellation. Waits look at their token once a frame; workers may look at any time.
#pragma once

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ostrel {

struct Lifetime;

// Ends a task without being an error: nobody reports it.
class Cancelled : public std::exception {
 public:
  explicit Cancelled(std::string reason = "cancelled") : _reason(std::move(reason)) {}
  const char* what() const noexcept override { return _reason.c_str(); }

 private:
  std::string _reason;
};

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  bool IsCancelled() const;
  void ThrowIfCancelled() const;

 private:
  friend class Object;
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const Lifetime> lifetime);

  // The token is cancelled when any of these has ended.
  std::vector<std::shared_ptr<const Lifetime>> _lifetimes;
};

// Cancels the tokens that it hands out. Dropping a source cancels nothing; copies share one state.
class CancellationSource {
 public:
  CancellationSource();

  // A source that is also cancelled with any of `tokens`.
  static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

  const CancellationToken& Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }
  void Cancel() const;

  // Cancels the tokens handed out so far and returns a fresh one, linked to `tokens`: for work of
  // which only the latest may finish.
  CancellationToken Renew(std::initializer_list<CancellationToken> tokens = {});

 private:
  std::shared_ptr<Lifetime> _lifetime;
  CancellationToken _token;
};

}  // namespace ostrel
