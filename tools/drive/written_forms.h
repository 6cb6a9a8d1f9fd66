// How the game writes its figures, against which every step checks the texts in sight: an amount
// of four digits or more with separators ("12,345") unless its label writes it plain, and a date in
// the form that its label names or, where it names none, as a day "2027/01/15" or a day with its
// time "2027/01/15 12:00".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel::drive {

// The runs of four digits or more that stand without separators, as they are read. A year of a
// date ("2027/01/15", "2027年") is none, nor are the digits of a word that begins with letters (an
// id as "ID:100000001", an address or a file), those that a code or an id names ("ERROR CODE :
// 100001", "プレイヤーID：100000001", "プロセス 4242") or the decimals after a point.
std::vector<std::string> UngroupedAmounts(std::string_view plainText);

// The dates written in another form than `form`, as they are read. A form is written as the game's
// formatter takes it, "yyyy/M/d H:mm"; without one, "2027/1/15", "2027年01月15日" and
// "2027/01/15 12:00:03" are out of form.
std::vector<std::string> DatesOutOfForm(std::string_view plainText, std::string_view form = {});

}  // namespace ostrel::drive
