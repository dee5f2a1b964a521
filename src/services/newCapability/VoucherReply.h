#pragma once
#include <string>

namespace qg {

// What the voucher server answered, read from its JSON text: {"result": ..., "coins": n}.
// A reply is refused when its result is false, 0, "0" or empty; any other reply,
// one without a result too, grants its coins. The coins must be a whole number from 0
// to the cap: a grant of anything else (a fraction, a negative or huge number, a
// text) is refused, so a bad reply never passes for a success. A body that is not a
// JSON object is unreadable: nothing follows from it.
struct VoucherReply {
  enum class Outcome { GRANTED, REFUSED, UNREADABLE };

  Outcome outcome = Outcome::UNREADABLE;
  int coins = 0;        // GRANTED only
  std::string problem;  // for the log: why it was refused or unreadable

  static VoucherReply read(const std::string& body, int coinCap);
};

}  // namespace qg
