/*
 * Checks a whole text as one mailbox with a recursive-descent reader that moves a single position
 * over the bytes. ParseMailbox first makes sure that the text is UTF-8, then lets the reader try a
 * display name with a bracketed address and, from the same start, a bare address. Text left over
 * after the match refuses the whole. The length limits come last, measured on the parts as they
 * will be written out.
 */
#include "engine/text/mail_address.h"

#include "engine/text/utf.h"

namespace ostrel {
namespace {

constexpr std::size_t kLocalPartLimit = 64;
constexpr std::size_t kDomainLimit = 255;
// The tightest of the three in practice: beside a local part of 64 bytes and the "@", 189 bytes
// are left for the domain.
constexpr std::size_t kAddressLimit = 254;

constexpr std::string_view kAtomSpecials = "!#$%&'*+-/=?^_`{|}~";

bool IsWsp(char c) {
  return c == ' ' || c == '\t';
}

bool IsBeyondAscii(char c) {
  // Plain `char` may be signed, which would make these bytes negative and the comparison false.
  return static_cast<unsigned char>(c) >= 0x80;
}

// Judges single bytes, so a character of three bytes beyond ASCII passes as three letters.
bool IsAtext(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kAtomSpecials.find(c) != std::string_view::npos || IsBeyondAscii(c);
}

bool IsVchar(char c) {
  return (c >= 33 && c <= 126) || IsBeyondAscii(c);
}

// Printable, except for a quote and a backslash.
bool IsQtext(char c) {
  return IsVchar(c) && c != '"' && c != '\\';
}

bool IsDtext(char c) {
  return IsVchar(c) && c != '[' && c != ']' && c != '\\';
}

bool IsCtext(char c) {
  return IsVchar(c) && c != '(' && c != ')' && c != '\\';
}

// Walks the text once; every rule either takes what it matches or leaves the place as it was.
class Reader {
 public:
  explicit Reader(std::string_view text) : _text(text) {}

  bool AtEnd() const { return _at == _text.size(); }

  std::optional<Mailbox> ReadMailbox() {
    const std::size_t start = _at;
    if (auto named = ReadNameAddr()) return named;
    _at = start;
    Mailbox mailbox;
    if (!ReadAddrSpec(mailbox)) return std::nullopt;
    return mailbox;
  }

 private:
  // The null byte that stands for the end belongs to no character class, so the loops below stop
  // there without a check of their own.
  char Peek() const { return AtEnd() ? '\0' : _text[_at]; }

  bool Take(char c) {
    if (Peek() != c) return false;
    ++_at;
    return true;
  }

  // Folding white space: spaces, maybe broken by a line end that more spaces follow.
  bool ReadFws() {
    const std::size_t start = _at;
    while (IsWsp(Peek())) ++_at;
    // A line end counts only with white space after it. Otherwise it stays unread, so an address
    // followed by a bare "\r\n" is refused as a whole.
    if (_text.substr(_at).starts_with("\r\n") && _at + 2 < _text.size() && IsWsp(_text[_at + 2])) {
      _at += 2;
      while (IsWsp(Peek())) ++_at;
    }
    return _at != start;
  }

  bool ReadQuotedPair(std::string* unquoted) {
    if (Peek() != '\\' || _at + 1 >= _text.size()) return false;
    const char c = _text[_at + 1];
    if (!IsVchar(c) && !IsWsp(c)) return false;
    _at += 2;
    if (unquoted) *unquoted += c;
    return true;
  }

  // Comments nest.
  bool ReadComment() {
    const std::size_t start = _at;
    if (!Take('(')) return false;
    for (;;) {
      ReadFws();
      if (Take(')')) return true;
      if (IsCtext(Peek())) {
        ++_at;
      } else if (!ReadQuotedPair(nullptr) && !ReadComment()) {
        // The end of the text leads here too: an unclosed comment gives back all it took, nested
        // ones included.
        _at = start;
        return false;
      }
    }
  }

  // Comments and folding white space, or nothing.
  void SkipCfws() {
    // Ends because both rules return true only after they have moved forward.
    while (ReadFws() || ReadComment()) {
    }
  }

  bool ReadAtext(std::string& into) {
    const std::size_t start = _at;
    while (IsAtext(Peek())) ++_at;
    into += _text.substr(start, _at - start);
    return _at != start;
  }

  // "a.b.c", without spaces inside.
  bool ReadDotAtomText(std::string& into) {
    const std::size_t start = _at;
    // Collected apart, so that `into` stays untouched when "a..b" or "a." fails after its first
    // atom.
    std::string text;
    if (!ReadAtext(text)) return false;
    while (Peek() == '.') {
      ++_at;
      text += '.';
      if (!ReadAtext(text)) {
        _at = start;
        return false;
      }
    }
    into = std::move(text);
    return true;
  }

  // Gives the text as written, and what it says without quotes and escapes.
  bool ReadQuotedString(std::string& written, std::string& unquoted) {
    const std::size_t start = _at;
    if (!Take('"')) return false;
    for (;;) {
      const std::size_t space = _at;
      if (ReadFws()) unquoted += _text.substr(space, _at - space);
      if (Take('"')) {
        written = _text.substr(start, _at - start);
        return true;
      }
      if (IsQtext(Peek())) {
        unquoted += _text[_at++];
      } else if (!ReadQuotedPair(&unquoted)) {
        _at = start;
        return false;
      }
    }
  }

  bool ReadDomainLiteral(std::string& written) {
    const std::size_t start = _at;
    if (!Take('[')) return false;
    for (;;) {
      ReadFws();
      if (Take(']')) {
        written = _text.substr(start, _at - start);
        return true;
      }
      if (!IsDtext(Peek())) {
        _at = start;
        return false;
      }
      ++_at;
    }
  }

  // Keeps the local part as written and drops `unquoted`. After a failure the mailbox may hold
  // half an address, which both callers then discard.
  bool ReadAddrSpec(Mailbox& mailbox) {
    const std::size_t start = _at;
    SkipCfws();
    std::string unquoted;
    if (!ReadDotAtomText(mailbox.localPart) && !ReadQuotedString(mailbox.localPart, unquoted)) {
      _at = start;
      return false;
    }
    SkipCfws();
    if (!Take('@')) {
      _at = start;
      return false;
    }
    SkipCfws();
    if (!ReadDotAtomText(mailbox.domain) && !ReadDomainLiteral(mailbox.domain)) {
      _at = start;
      return false;
    }
    SkipCfws();
    return true;
  }

  // A display name of one or more words, then the address in angle brackets.
  std::optional<Mailbox> ReadNameAddr() {
    Mailbox mailbox;
    for (bool isFirst = true;; isFirst = false) {
      SkipCfws();
      std::string word;
      std::string unquoted;
      if (ReadAtext(word)) {
        unquoted = word;
      } else if (!ReadQuotedString(word, unquoted)) {
        break;
      }
      // Words are joined by one space, whatever stood between them. A dot ends the words unless it
      // is quoted, so "A. B <a@b>" is refused.
      if (!isFirst) mailbox.displayName += ' ';
      mailbox.displayName += unquoted;
    }
    SkipCfws();
    if (!Take('<') || !ReadAddrSpec(mailbox) || !Take('>')) return std::nullopt;
    SkipCfws();
    return mailbox;
  }

  std::string_view _text;
  std::size_t _at = 0;
};

// The byte tests above accept any byte from 0x80 on, so malformed sequences have to be caught
// here: the text must come back from UTF-32 unchanged.
bool IsUtf8(std::string_view text) {
  return ToUtf8(ToUtf32(text)) == text;
}

}  // namespace

std::optional<Mailbox> ParseMailbox(std::string_view text) {
  if (!IsUtf8(text)) return std::nullopt;
  Reader reader(text);
  std::optional<Mailbox> mailbox = reader.ReadMailbox();
  if (!mailbox || !reader.AtEnd()) return std::nullopt;
  if (mailbox->localPart.size() > kLocalPartLimit || mailbox->domain.size() > kDomainLimit ||
      mailbox->Address().size() > kAddressLimit) {
    return std::nullopt;
  }
  return mailbox;
}

}  // namespace ostrel
