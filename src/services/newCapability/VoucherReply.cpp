#include "newCapability/VoucherReply.h"

#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "bridge/NativeBridgeUtil.h"

namespace qg {

namespace {
using nlohmann::json;

// The server's loose false: false, a zero, a text that is blank or reads as zero.
bool looselyFalse(const json& result) {
  if (result.is_boolean()) return !result.get<bool>();
  if (result.is_number()) return result.get<double>() == 0;
  if (!result.is_string()) return false;
  const std::string blanks = " \t\r\n";
  const auto& text = result.get_ref<const std::string&>();
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return true;
  const std::string number = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
  size_t used = 0;
  try {
    return std::stod(number, &used) == 0 && used == number.size();
  } catch (const std::exception&) {
    return false;  // not a number at all
  }
}

VoucherReply refused(std::string problem) {
  return {VoucherReply::Outcome::REFUSED, 0, std::move(problem)};
}
}  // namespace

VoucherReply VoucherReply::read(const std::string& body, int coinCap) {
  std::string why;
  const auto parsed = NativeBridgeUtil::parseObject(body, why);
  if (!parsed) return {Outcome::UNREADABLE, 0, "the voucher server's reply is " + why};
  const json& reply = *parsed;
  if (auto result = reply.find("result"); result != reply.end() && looselyFalse(*result))
    return refused("the voucher server refused the code");
  auto coins = reply.find("coins");
  if (coins == reply.end() || !coins->is_number())
    return refused("the voucher server granted the code without a number of coins");
  const double value = coins->get<double>();
  if (!(value >= 0 && value <= coinCap && std::floor(value) == value))
    return refused("the voucher server granted " + coins->dump() + " coins, not a whole number from 0 to " +
                   std::to_string(coinCap));
  return {Outcome::GRANTED, int(value), ""};
}

}  // namespace qg
