#include "engine/text/phrase_model.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "engine/json/json.h"
#include "engine/json/json_value.h"
#include "engine/text/utf.h"

namespace ostrel {

// The weights as they stand in phrase_model/japanese.json, which the build compiles in.
extern const std::string_view kJapanesePhraseModel;

namespace {

// A group of weights is keyed by the characters in a window around the place before `at`: `first`
// is where the window starts, counted from the place, and `length` how many characters it holds.
struct Window {
  std::string_view name;
  int first;
  int length;
};

constexpr std::array<Window, 13> kWindows{{
    {"UW1", -3, 1},
    {"UW2", -2, 1},
    {"UW3", -1, 1},
    {"UW4", 0, 1},
    {"UW5", 1, 1},
    {"UW6", 2, 1},
    {"BW1", -2, 2},
    {"BW2", -1, 2},
    {"BW3", 0, 2},
    {"TW1", -3, 3},
    {"TW2", -2, 3},
    {"TW3", -1, 3},
    {"TW4", 0, 3},
}};

// Up to three characters in one number, 21 bits each.
std::uint64_t KeyOf(std::u32string_view characters) {
  std::uint64_t key = 0;
  for (const char32_t character : characters) key = key << 21 | (character & 0x1FFFFF);
  return key;
}

class PhraseModel {
 public:
  explicit PhraseModel(std::string_view json) {
    const JsonValue model = FromJson<JsonValue>(json);
    long total = 0;
    for (std::size_t w = 0; w < kWindows.size(); ++w) {
      const JsonValue& group = model[kWindows[w].name];
      if (!group.IsObject()) {
        throw std::runtime_error("the phrase model lacks " + std::string(kWindows[w].name));
      }
      for (const auto& [characters, weight] : group.AsObject()) {
        const std::u32string key = ToUtf32(characters);
        total += weight.AsInteger();
        // No window of this group could ever hold it.
        if (static_cast<int>(key.size()) != kWindows[w].length) continue;
        _weights[w].emplace(KeyOf(key), static_cast<int>(weight.AsInteger()));
      }
    }
    _threshold = total / 2.0;
  }

  // Whether the place before `at` begins a phrase.
  bool StartsPhrase(std::u32string_view text, std::size_t at) const {
    long score = 0;
    for (std::size_t w = 0; w < kWindows.size(); ++w) {
      const Window& window = kWindows[w];
      const long first = static_cast<long>(at) + window.first;
      // A window that reaches past either end of the text has no weight.
      if (first < 0 || first + window.length > static_cast<long>(text.size())) continue;
      const auto found = _weights[w].find(KeyOf(text.substr(first, window.length)));
      if (found != _weights[w].end()) score += found->second;
    }
    return score > _threshold;
  }

 private:
  std::array<std::unordered_map<std::uint64_t, int>, kWindows.size()> _weights;
  double _threshold = 0;
};

const PhraseModel& JapaneseModel() {
  static const PhraseModel model(kJapanesePhraseModel);
  return model;
}

}  // namespace

void FindModelPhraseStarts(std::u32string_view text, std::vector<bool>& starts) {
  const PhraseModel& model = JapaneseModel();
  starts.assign(text.size(), false);
  for (std::size_t i = 1; i < text.size(); ++i) starts[i] = model.StartsPhrase(text, i);
}

}  // namespace ostrel
