// How the stand-in server on this machine shows the game that it is the game's own, before the
// game sends it anything: whoever takes its port once it has stopped could otherwise read the
// game's requests, keys among them, and answer them. Both hold a key that only the player can read
// (the server's data folder and the game's settings). On each new connection the game sends a
// challenge line and the server answers with the key's proof of it and of its port; only then
// does the request go.
#pragma once

#include <string>
#include <string_view>

namespace ostrel::ServerProof {

// "PROVE <challenge>\r\n" asks, "PROOF <proof>\r\n" answers. A challenge is hex digits.
inline constexpr std::string_view kAsk = "PROVE ";
inline constexpr std::string_view kAnswer = "PROOF ";
inline constexpr std::size_t kChallengeDigits = 32;
// How long the game waits for the answer. The server answers it at once, off its busy threads.
inline constexpr int kPatienceMilliseconds = 3000;

// The key of a new server: hex digits.
std::string NewKey();
std::string Of(std::string_view key, std::string_view challenge, int port);
// Whether a program that answers a challenge on `socket` so may take the game's requests.
bool IsProven(int socket, int port, std::string_view key);
// Checks from now on each connection to `origin` with `key`; an empty key checks none.
void Require(std::string origin, std::string key);

}  // namespace ostrel::ServerProof
