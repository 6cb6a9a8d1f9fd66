/*
 * Works out the key from the plain bundle name and XORs the start of the bundle in place.
 */
#include "service/resources/bundle_scramble.h"

#include "service/core/crypto_util.h"
#include "service/resources/seekable_xor_stream.h"

namespace ostrel {

void ScrambleBundle(std::string_view assetBundleName, std::span<std::uint8_t> bytes) {
  ScrambleBundle(assetBundleName, bytes, bytes.size());
}

void ScrambleBundle(std::string_view assetBundleName, std::span<std::uint8_t> start,
                    std::uint64_t wholeLength) {
  // The whole length goes in even for a first piece, because the piece's own length would give
  // another result.
  CryptoUtil::Xor(start, wholeLength, SeekableXorStream::CaculateKey(assetBundleName),
                  kScrambleLength);
}

}  // namespace ostrel
