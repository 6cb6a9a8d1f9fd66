// A phrase model of Japanese: weights for the characters around each place between two characters,
// which tell where a phrase begins, "予定の|管理は|お任せください". Its weights are data of their
// own (phrase_model/README.md).
#pragma once

#include <string_view>
#include <vector>

namespace ostrel {

// For each character of `text`, whether the model begins a phrase with it, into `starts`. The first
// character begins none.
void FindModelPhraseStarts(std::u32string_view text, std::vector<bool>& starts);

}  // namespace ostrel
