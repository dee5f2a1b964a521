#pragma once
#include <string>

namespace qg {

// What the voucher server answered, read from its JSON text: {"result": ..., "coins": n}.
// A reply is refused when its result is false, 0, "0" or empty; any other reply,
// one without a result too, grants its coins. The coins are a whole number from 0 to
// the cap, given as a number or as a number in text ("15"). A grant of anything else
// (a fraction, a negative or huge number, a text that is no number, no coins at all)
// is neither a grant nor a refusal: the server misbehaved, and like a body that is not
// a JSON object it fails, so that nothing follows from it and the player is not blamed.
struct VoucherReply {
  enum class Outcome { GRANTED, REFUSED, FAILED };

  Outcome outcome = Outcome::FAILED;
  int coins = 0;        // GRANTED only
  std::string problem;  // for the log: why it was refused or failed

  static VoucherReply read(const std::string& body, int coinCap);
};

}  // namespace qg
