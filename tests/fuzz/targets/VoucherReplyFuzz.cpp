// The voucher server's reply, read as the voucher popup reads it.
#include <cstdint>
#include <string>

#include "newCapability/VoucherReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  const auto reply = qg::VoucherReply::read(body, 100);
  if (reply.outcome == qg::VoucherReply::Outcome::GRANTED && (reply.coins < 0 || reply.coins > 100))
    __builtin_trap();
  return 0;
}
