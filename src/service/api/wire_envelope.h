// The form of every request and reply on the wire: a prefix of 32 characters, which carries the
// cipher's seeds, and then the encrypted envelope JSON in Base64.
#pragma once

#include <string>
#include <string_view>

namespace ostrel::WireEnvelope {

std::string NewPrefix();
std::string Seal(std::string_view json, std::string_view prefix = NewPrefix());
// Throws for a text that is too short or damaged.
std::string Open(std::string_view wire);

}  // namespace ostrel::WireEnvelope
