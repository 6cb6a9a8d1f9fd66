// How the stand-in server shows the game that it is the game's own, before the game sends it
// anything. The game reaches it only over the Unix socket in the server's data folder, which no
// other account may enter; the proof makes sure of the socket itself, since whatever the settings
// name as the socket could have been put there by someone else. Both hold a key that only the
// player can read (the server's data folder and the game's settings). On each new connection the
// game sends a challenge line and the server answers with the key's proof of it; only then does
// the request go.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrel::ServerProof {

// "PROVE <challenge>\r\n" asks, "PROOF <proof>\r\n" answers. A challenge is hex digits.
inline constexpr std::string_view kAsk = "PROVE ";
inline constexpr std::string_view kAnswer = "PROOF ";
inline constexpr std::size_t kChallengeDigits = 32;
// A key is this many hex digits.
inline constexpr std::size_t kKeyDigits = 64;
// How long the game waits for the answer. The server answers it at once, off its busy threads.
inline constexpr int kPatienceMilliseconds = 3000;

// The key of a new server.
std::string NewKey();
// Whether `key` has the form of one: anything else proves nothing.
bool IsKey(std::string_view key);
std::string Of(std::string_view key, std::string_view challenge);
// Whether a program that answers a challenge on `socket` so may take the game's requests.
bool IsProven(int socket, std::string_view key);
// From now on the game's exchanges with `origin` go over `socket` only, on connections proven with
// `key`. Without a socket or a key of the right form nothing is sent there: it never falls back
// to the network, nor to a connection that has not been proven.
void Require(std::string origin, std::filesystem::path socket, std::string key);

}  // namespace ostrel::ServerProof
