/*
 * Turns a Unicode domain name into its ASCII form with ICU's nontransitional UTS #46 processing.
 */
#include "engine/text/idna.h"

#include <memory>

#include <unicode/bytestream.h>
#include <unicode/idna.h>

namespace ostrel {

std::optional<std::string> DomainToAscii(std::string_view domain) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::IDNA> idna(
      icu::IDNA::createUTS46Instance(UIDNA_NONTRANSITIONAL_TO_ASCII, status));
  if (U_FAILURE(status)) return std::nullopt;
  std::string ascii;
  icu::StringByteSink<std::string> sink(&ascii);
  icu::IDNAInfo info;
  idna->nameToASCII_UTF8(domain, sink, info, status);
  // Faults in the name itself are reported in `info` while `status` stays a success, so both are
  // checked.
  if (U_FAILURE(status) || info.hasErrors()) return std::nullopt;
  return ascii;
}

}  // namespace ostrel
