/*
 * Sorts reported errors into those that a script foresaw and the rest, from the moment the watch
 * is built. Hear files each message as it is reported, and the two checks turn what was filed into
 * a thrown StepError only when they are called. One mutex guards both collections.
 */
#include "tools/drive/error_watch.h"

#include <utility>

#include "engine/text/strings.h"
#include "tools/drive/script.h"

namespace ostrel::drive {

ErrorWatch::ErrorWatch()
    : _listener([this](Severity severity, std::string_view message) {
        if (severity == Severity::Error) Hear(message);
      }) {}

void ErrorWatch::Expect(const std::string& text) {
  const std::scoped_lock lock(_mutex);
  // Assigning starts the wait anew, even for a text that has come already or was only allowed.
  _expected[text] = false;
}

void ErrorWatch::Allow(const std::string& text) {
  const std::scoped_lock lock(_mutex);
  // Counts as come from the start; emplace leaves an entry made by Expect untouched, so its wait
  // goes on.
  _expected.emplace(text, true);
}

void ErrorWatch::Hear(std::string_view message) {
  const std::scoped_lock lock(_mutex);
  bool isExpected = false;
  for (auto& [text, hasCome] : _expected) {
    if (Contains(message, text)) isExpected = hasCome = true;
  }
  if (!isExpected) _unexpected.emplace_back(message);
}

void ErrorWatch::Check() {
  const std::scoped_lock lock(_mutex);
  if (_unexpected.empty()) return;
  // The list is emptied as its first message is thrown, so a later check does not throw for the
  // same errors.
  throw StepError("the game reported an error: " + std::exchange(_unexpected, {}).front());
}

void ErrorWatch::CheckAllExpectedCame() {
  const std::scoped_lock lock(_mutex);
  for (const auto& [text, hasCome] : _expected) {
    if (!hasCome) throw StepError("the expected error never came: " + text);
  }
}

}  // namespace ostrel::drive
