// Reads one mailbox as the Internet Message Format writes it: an address, "local@domain", maybe
// with a display name before it in angle brackets, and with comments and folding spaces between.
//
//   ParseMailbox("Mio <mio@example.jp>")->Address() == "mio@example.jp"
//
// The local part is a dot-atom or a quoted string, the domain a dot-atom or a literal in square
// brackets. Characters beyond ASCII are taken wherever ASCII letters are (internationalized mail).
// The obsolete forms are refused, and so are addresses longer than mail can carry: 64 bytes of
// local part, 255 of domain, 254 in all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

struct Mailbox {
  // Without its quotes and escapes; empty when there is none.
  std::string displayName;
  // As written, quotes and escapes included.
  std::string localPart;
  std::string domain;

  std::string Address() const { return localPart + "@" + domain; }
};

// None unless the whole text is one mailbox.
std::optional<Mailbox> ParseMailbox(std::string_view text);

}  // namespace ostrel
