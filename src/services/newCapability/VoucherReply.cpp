/*
 * Turns the body of a voucher reply into an outcome with its coins or a problem text. read stops
 * at the first test that settles it: the body must parse as an object, a loosely false result
 * refuses, and then the coins must be a whole number within the cap.
 */
#include "newCapability/VoucherReply.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "bridge/NativeBridgeUtil.h"

namespace qg {

namespace {
using nlohmann::json;

// The text without the blanks around it.
std::string trimmed(const std::string& text) {
  const std::string blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// The server's loose false: false, a zero, a text that is blank or reads as zero.
bool looselyFalse(const json& result) {
  if (result.is_boolean()) return !result.get<bool>();
  if (result.is_number()) return result.get<double>() == 0;
  if (!result.is_string()) return false;
  const std::string number = trimmed(result.get_ref<const std::string&>());
  if (number.empty()) return true;
  size_t used = 0;
  try {
    // The whole text must be the number: "0.0" uses 3 of 3 characters and counts as false, while
    // "0 coins" uses 1 of 7 and does not.
    return std::stod(number, &used) == 0 && used == number.size();
  } catch (const std::exception&) {
    return false;  // not a number at all
  }
}

// A number, or a text that is one number and nothing else (blanks around it aside).
std::optional<double> numberIn(const json& coins) {
  if (coins.is_number()) return coins.get<double>();
  if (!coins.is_string()) return std::nullopt;
  const std::string text = trimmed(coins.get_ref<const std::string&>());
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

VoucherReply failed(std::string problem) {
  return {VoucherReply::Outcome::FAILED, 0, std::move(problem)};
}
}  // namespace

VoucherReply VoucherReply::read(const std::string& body, int coinCap) {
  std::string why;
  const auto parsed = NativeBridgeUtil::parseObject(body, why);
  if (!parsed) return failed("the voucher server's reply is " + why);
  const json& reply = *parsed;
  // Tested before the coins, so a refusal is recognised without a coins entry. A missing result
  // passes on to the coins.
  if (auto result = reply.find("result"); result != reply.end() && looselyFalse(*result))
    return {Outcome::REFUSED, 0, "the voucher server refused the code"};
  auto coins = reply.find("coins");
  const auto number = coins == reply.end() ? std::nullopt : numberIn(*coins);
  if (!number) return failed("the voucher server granted the code without a number of coins");
  const double value = *number;
  // Negated as a whole so that NaN, which fails these comparisons, is turned down too. With a cap
  // of 50, 2.5 fails because its floor is 2, and 51 fails before the cast to int.
  if (!(value >= 0 && value <= coinCap && std::floor(value) == value))
    return failed("the voucher server granted " + coins->dump() + " coins, not a whole number from 0 to " +
                  std::to_string(coinCap));
  return {Outcome::GRANTED, int(value), ""};
}

}  // namespace qg
