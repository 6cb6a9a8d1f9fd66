#include "service/resources/bundle_scramble.h"

#include "service/core/crypto_util.h"
#include "service/resources/seekable_xor_stream.h"

namespace ostrel {

void ScrambleBundle(std::string_view assetBundleName, std::span<std::uint8_t> bytes) {
  CryptoUtil::Xor(bytes, SeekableXorStream::CaculateKey(assetBundleName), kScrambleLength);
}

}  // namespace ostrel
