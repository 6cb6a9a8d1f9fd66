/*
 * Writes and reads the layout of a bundle: signature, count, table, then all contents in table
 * order. The Take functions mirror the Append ones and shorten `rest` as they go, so calls must
 * follow the order of writing.
 */
#include "engine/asset/bundle_format.h"

#include <algorithm>
#include <limits>

#include "engine/core/asset.h"

namespace ostrel {
namespace {

// Its last character is the version of the format.
constexpr std::string_view kSignature = "OSTBNDL1";
constexpr int kBitsPerCount = 32;

void Append(Bytes& out, ByteView bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void AppendCount(Bytes& out, std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) throw AssetError("an asset is too large");
  // Lowest byte first, whatever the machine: 258 is written as 2, 1, 0, 0.
  for (int shift = 0; shift < kBitsPerCount; shift += 8) {
    out.push_back(static_cast<std::uint8_t>(count >> shift));
  }
}

void AppendText(Bytes& out, std::string_view text) {
  AppendCount(out, text.size());
  Append(out, AsBytes(text));
}

ByteView Take(ByteView& rest, std::size_t size) {
  if (size > rest.size()) throw AssetError("the bundle is cut short");
  const ByteView taken = rest.first(size);
  rest = rest.subspan(size);
  return taken;
}

std::size_t TakeCount(ByteView& rest) {
  std::size_t count = 0;
  for (int shift = 0; shift < kBitsPerCount; shift += 8) {
    // Widened before the shift, as a byte of 128 or more moved up by 24 would not fit an int.
    count |= std::size_t{Take(rest, 1)[0]} << shift;
  }
  return count;
}

std::string TakeText(ByteView& rest) {
  const std::size_t size = TakeCount(rest);
  return std::string(AsText(Take(rest, size)));
}

}  // namespace

Bytes PackBundle(const std::vector<BundleEntry>& entries) {
  // One entry of kind "text", name "a" and 3 bytes takes 8 + 4 + (4 + 4) + (4 + 1) + 4 + 3 = 32
  // bytes.
  Bytes out = ToBytes(kSignature);
  AppendCount(out, entries.size());
  for (const BundleEntry& entry : entries) {
    AppendText(out, entry.kind);
    AppendText(out, entry.name);
    AppendCount(out, entry.bytes.size());
  }
  for (const BundleEntry& entry : entries) Append(out, entry.bytes);
  return out;
}

std::vector<BundleEntry> UnpackBundle(ByteView bundle) {
  if (!AsText(bundle).starts_with(kSignature)) throw AssetError("this is not a bundle");
  ByteView rest = bundle.subspan(kSignature.size());

  std::vector<BundleEntry> entries;
  std::vector<std::size_t> sizes;
  for (std::size_t left = TakeCount(rest); left > 0; --left) {
    // Braced initializers run from left to right, so the kind is read before the name. A count
    // that is too high runs out of bytes and throws in Take.
    entries.push_back({.kind = TakeText(rest), .name = TakeText(rest)});
    sizes.push_back(TakeCount(rest));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].bytes = Take(rest, sizes[i]);
  if (!rest.empty()) throw AssetError("the bundle goes on after its last asset");
  return entries;
}

}  // namespace ostrel
