// The expected values were computed with the openssl and gzip commands.
#include "service/core/crypto_util.h"

#include <gmock/gmock.h>

#include "data/master/master_data_archive.h"
#include "service/core/encoding.h"
#include "service/core/file_util.h"
#include "service/core/gzip_util.h"

namespace ostrel {
namespace {

using namespace CryptoUtil;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Crypto, MatchesFixedVectors) {
  // The digest is written as 40 hex digits with a slash after the first two.
  EXPECT_EQ(AssetBundleNameToHash(""), "da/39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(Sha256(AsBytes("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToBase64(HMACSHA1(AsBytes("secret"), AsBytes("player"))),
            "hLKmqk0TMqGbW81WWlEwTl7pVSk=");
  // The five characters take 15 bytes in UTF-8, so padding fills them up to a single block of 16,
  // which is 24 characters of Base64.
  EXPECT_EQ(ToBase64(AESEncrypt("こんにちは", "iv", "key")), "R7RAJLkWYnDd0AePjmDYtg==");
  EXPECT_EQ(ToBase64(AESEncrypt("", "", "")), "cPbRZWBGo8P3J3LWNFP7rw==");
  EXPECT_EQ(AESDecrypt(FromBase64("R7RAJLkWYnDd0AePjmDYtg=="), "iv", "key"), "こんにちは");
}

TEST(Crypto, RefusesBadInput) {
  EXPECT_THROW(AESDecrypt(FromBase64("R7RAJLkWYnDd0AePjmDYtg=="), "iv", "other"), CryptoError);
  EXPECT_THROW(AESDecrypt({}, "iv", "key"), CryptoError);
  // The last key is well formed, but its modulus of four Base64 characters is only three bytes,
  // too small for the four bytes of the message.
  for (const char* key : {"", "<a/>", "<a><Modulus>!</Modulus></a>",
                          "<a><Modulus>AQAB</Modulus><Exponent>AQAB</Exponent></a>"}) {
    EXPECT_THROW(RSAEncrypt(AsBytes("guid"), key), CryptoError) << key;
  }
  // These are a lone character, data after padding, too much padding, a foreign character, padding
  // before the last quartet, a foreign character in an earlier quartet, and the URL alphabet.
  for (const char* text : {"A", "AB=C", "A===", "AB*D", "AA==AAAA", "AB*DAAAA", "AAAAAB-_"}) {
    EXPECT_THROW(FromBase64(text), Base64Error) << text;
  }
  // Line breaks within the text are skipped, even inside a quartet.
  EXPECT_EQ(FromBase64("YW\r\nI="), ToBytes("ab"));
}

TEST(Crypto, ReadsBackWhatBase64Wrote) {
  // Every length, so that each amount of padding meets quartets before it.
  Bytes bytes;
  for (int length = 0; length < 40; ++length) {
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes) << length;
    // The cast keeps the low eight bits, so the values jump about the whole range: 255, 72, 145
    // and so on.
    bytes.push_back(static_cast<std::uint8_t>(length * 73 + 255));
  }
}

TEST(Crypto, XorsWithARepeatedKeyOrALeadingByte) {
  Bytes bytes = {0, 0, 0};
  // The third byte starts the key again.
  EXPECT_EQ(Xor(bytes, Bytes{1, 2}), (Bytes{1, 2, 1}));

  const struct {
    int key;
    int maximum;
    Bytes expected;
  } cases[] = {
      {0x110, 2, {0x13, 0x13, 0}}, {1, 9, {4, 4, 4}}, {1, -1, {0, 0, 0}}, {253, 1, {253, 0, 0}}};
  // The expected byte is the low eight bits of key plus length: 0x110 + 3 gives 0x13, and 1 + 3
  // gives 4. For 253 the sum 256 would leave 0, which changes nothing, and 253 itself is used. The
  // maximum limits how many leading bytes change: 9 covers all three, and -1 none.
  for (const auto& [key, maximum, expected] : cases) {
    bytes = {0, 0, 0};
    Xor(bytes, key, maximum);
    EXPECT_EQ(bytes, expected) << key;
  }
}

TEST(GZip, ReadsWholeStreamsAndNoCutOrDamagedOne) {
  EXPECT_EQ(FileUtil::LoadFromCompressedJson(
                FromBase64("H4sIAAAAAAAAA8vPS9UBAGItGioEAAAAH4sIAAAAAAAAAyspzwcAZorKEQMAAAA=")),
            "one,two");

  const Bytes plain(200'000, 'a');
  Bytes packed = GZipUtil::Compress(plain);
  EXPECT_EQ(GZipUtil::Decompress(packed, plain.size()), plain);
  // The last length loses only one byte of the trailer: all the data is there, and the stream
  // still counts as cut.
  for (const std::size_t length : {std::size_t{0}, packed.size() / 2, packed.size() - 1}) {
    EXPECT_THROW(GZipUtil::Decompress(ByteView(packed).first(length), plain.size()), GZipError);
  }
  packed[packed.size() / 2] ^= 1;
  EXPECT_THROW(GZipUtil::Decompress(packed, plain.size()), GZipError);
}

// A megabyte that unpacks to a gigabyte stops at the limit, whether its trailer tells the truth or
// not, and so do the catalogue's and the master data's readers.
TEST(GZip, StopsABombAtTheLimit) {
  const Bytes member = GZipUtil::Compress(Bytes(std::size_t{1} << 20, 0));
  Bytes bomb;
  // Gzip members set end to end unpack to their joined contents, so 1024 members of one megabyte
  // make the gigabyte.
  for (int count = 0; count < 1024; ++count) bomb.insert(bomb.end(), member.begin(), member.end());
  ASSERT_LT(bomb.size(), std::size_t{2} << 20);

  // The limit is inclusive: three members hold exactly 3145728 bytes and pass, while a limit one
  // byte lower refuses them.
  EXPECT_EQ(GZipUtil::Decompress(ByteView(bomb).first(member.size() * 3), 3 << 20).size(),
            std::size_t{3} << 20);
  EXPECT_THAT([&] { GZipUtil::Decompress(ByteView(bomb).first(member.size() * 3), (3 << 20) - 1); },
              ThrowsMessage<GZipError>(HasSubstr("unpacks to more than 3145727 bytes")));
  EXPECT_THROW(FileUtil::LoadFromCompressedJson(bomb, 8 << 20), GZipError);
  EXPECT_THAT([&] { MasterDataArchive().Unpack(bomb); },
              ThrowsMessage<GZipError>(HasSubstr("more than 33554432 bytes")));
  // A trailer that claims four gigabytes less than the stream holds changes nothing.
  Bytes liar = GZipUtil::Compress(Bytes(5 << 20, 0));
  // A gzip stream ends with its unpacked size in four bytes. Here they say zero for five
  // megabytes, so only counting the output can enforce the limit of four.
  std::fill(liar.end() - 4, liar.end(), 0);
  EXPECT_THROW(GZipUtil::Decompress(liar, 4 << 20), GZipError);
}

}  // namespace
}  // namespace ostrel
