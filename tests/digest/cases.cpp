// SPDX-License-Identifier: MIT
#include "tests/digest/cases.h"

#include <array>
#include <cstdio>
#include <limits>
#include <optional>

#include "calc/float80.h"
#include "calc/money.h"
#include "calc/plan_cost.h"
#include "calc/uint128.h"
#include "tests/calc/extended_model.h"
#include "tests/calc/float80_host.h"

namespace digest {

// Compares the count from before the increment, so records 0 to 9 are printed and later ones only
// counted. The output goes to stderr to keep the digest on stdout comparable; a count other than
// zero makes the program exit with 1.
void Mismatches::Add(const std::string& record, const std::string& expected) {
  constexpr std::uint64_t kPrinted = 10;
  if (count_++ < kPrinted)
    std::fprintf(stderr, "zolvex_digest: mismatch: %s, expected %s\n", record.c_str(), expected.c_str());
}

namespace {

using calc::TExtended;
using calc::TMoney;
using calc::testing::Op;

// Signed copies, so that exponent arithmetic such as kBias - 70 stays signed.
constexpr std::int32_t kBias = TExtended::kBias;
constexpr std::int32_t kExpMax = TExtended::kExpMax;
constexpr std::uint64_t kInt = TExtended::kIntBit;

#if defined(ZOLVEX_HOST_X87)
// A constant in every build, so the cases can test it with if constexpr. Code that names host-only
// functions stands inside #if as well, because outside a template if constexpr still compiles the
// branch it discards.
constexpr bool kChecksHost = calc::testing::kHostIsX87 && calc::testing::kHostHasExtended;
#else
constexpr bool kChecksHost = false;
#endif

// The raw count of ten-thousandths, which does not depend on the decimal separator in force.
std::string Count(TMoney value) { return std::to_string(value); }

// The failure as its class and message.
std::string Failure(const calc::Exception& e) {
  // Each match overwrites the one before, so the last class that fits names the failure. The names
  // are written out because those from typeid differ between compilers, and the record has to be
  // the same everywhere.
  const char* kind = "Exception";
  if (dynamic_cast<const calc::EConvertError*>(&e) != nullptr) kind = "EConvertError";
  if (dynamic_cast<const calc::EInvalidOp*>(&e) != nullptr) kind = "EInvalidOp";
  if (dynamic_cast<const calc::EZeroDivide*>(&e) != nullptr) kind = "EZeroDivide";
  if (dynamic_cast<const calc::EOverflow*>(&e) != nullptr) kind = "EOverflow";
  return std::string("! ") + kind + ": " + e.Message();
}

// Significands of the shapes that make rounding interesting.
std::uint64_t ShapedSig(RandomSource& random) {
  // Both values are drawn before the shape is chosen, whether or not it uses them. Adding or
  // reordering draws changes every later case of the family, and with it the digest.
  const std::uint64_t r = random.Bits();
  // At most 63, which keeps the shifts defined. With low = 4 the mask is 0xF, so four bits are
  // cleared or set; with low = 0 it is empty and r stays as drawn.
  const auto low = static_cast<unsigned>(random.Below(64));
  switch (random.Below(5)) {
    case 0: return r & ~((std::uint64_t{1} << low) - 1);  // trailing zeros
    case 1: return kInt | (r & 0xFF);                     // just above a power of two
    case 2: return ~std::uint64_t{0} ^ (r & 0xFF);        // just below one
    case 3: return r | ((std::uint64_t{1} << low) - 1);   // trailing ones
    default: return r;
  }
}

// The exponent is or-ed in beside the sign bit, so it must lie between 0 and kExpMax; a negative
// one would spill into the sign.
TExtended Signed(RandomSource& random, std::int32_t exp, std::uint64_t sig) {
  return calc::testing::Canonical(static_cast<std::uint16_t>((random.Coin() ? TExtended::kSignBit : 0) | exp), sig);
}

// A shaped significand with an exponent in [low, high], drawn in that order
// (every draw is a statement of its own: the order in which a call's
// arguments are evaluated differs between compilers).
TExtended Shaped(RandomSource& random, std::int32_t low, std::int32_t high) {
  const std::int32_t exp = random.Between(low, high);
  const std::uint64_t sig = ShapedSig(random);
  return Signed(random, exp, sig);
}

TExtended Special(RandomSource& random) {
  // Stored without a sign, which is drawn separately. The last entry matters to Store: 2^63 is
  // just above the largest TMoney, while -2^63 is exactly the smallest.
  static constexpr std::array<std::pair<std::uint16_t, std::uint64_t>, 10> kSpecials = {{
      {0x0000, 0},                      // zero
      {0x7FFF, kInt},                   // infinity
      {0x7FFF, 0xC000'0000'0000'0000},  // quiet NaN
      {0x7FFF, 0xA000'0000'0000'0001},  // signalling NaN
      {0x7FFE, ~std::uint64_t{0}},      // largest finite
      {0x0001, kInt},                   // smallest normal
      {0x0000, 1},                      // smallest subnormal
      {0x0000, 0x7FFF'FFFF'FFFF'FFFF},  // largest subnormal
      {0x3FFF, kInt},                   // one
      {0x403E, kInt},                   // 2^63
  }};
  const auto& [signExp, signif] = kSpecials[random.Below(kSpecials.size())];
  return TExtended::FromBits(static_cast<std::uint16_t>(signExp | (random.Coin() ? TExtended::kSignBit : 0)), signif);
}

// Any operand: random encodings, subnormal, huge, near one, special.
TExtended Operand(RandomSource& random) {
  // The default takes two of the seven draws, so operands of ordinary size are the most frequent.
  switch (random.Below(7)) {
    case 0: {
      // A statement of its own, so that this draw comes before the one for the significand.
      const auto signExp = static_cast<std::uint16_t>(random.Bits());
      return calc::testing::Canonical(signExp, random.Bits());
    }
    // Exponent field 0 is that of zero and the subnormals.
    case 1: return Signed(random, 0, random.AnySize());
    // Stops one short of kExpMax, the exponent field of infinities and NaNs.
    case 2: return Shaped(random, kExpMax - 70, kExpMax - 1);
    case 3: return Shaped(random, 1, 70);
    case 4: return Special(random);
    default: return Shaped(random, kBias - 70, kBias + 70);
  }
}

// Operands of one case; rounding to an integer uses only a.
struct Pair {
  TExtended a;
  TExtended b;
};

// Operands whose exact result lies on or next to a rounding tie.
Pair NearTie(Op op, RandomSource& random) {
  const std::int32_t expA = random.Between(kBias - 40, kBias + 40);
  const std::uint64_t sigA = ShapedSig(random) | kInt;
  // A drawn -1 becomes all ones, and adding it subtracts 1 modulo 2^64. The three values put the
  // operand below, on or above the point aimed at.
  const auto nudge = static_cast<std::uint64_t>(random.Between(-1, 1));
  switch (op) {
    case Op::kAdd:
    case Op::kSub:  // b's top bit lands half an ulp of a below a's last bit
      // Braced initialisers are evaluated from left to right, so a's sign is drawn before anything
      // of b. With a distance of 64, b is 2^(E-64) where a's last bit is worth 2^(E-63): exactly
      // half of it. 63 gives a whole last bit and 65 a quarter.
      return {Signed(random, expA, sigA), Signed(random, expA - random.Between(63, 65), kInt + nudge)};
    case Op::kMul: {  // 32 x 33 significant bits: 64 or 65 bits of product
      // Keeps the top 32 bits. If only the top bit was set, a nudge of -1 borrows from it, and the
      // | kInt below puts it back.
      const std::uint64_t sigB = ((random.Bits() | kInt) & ~((std::uint64_t{1} << 32) - 1)) + nudge;
      return {Signed(random, expA, sigA & ~((std::uint64_t{1} << 31) - 1)),
              Signed(random, random.Between(kBias - 40, kBias + 40), sigB | kInt)};
    }
    case Op::kDiv: {  // a = (q + 1/2) * b, its low bits dropped
      const std::uint64_t sigB = ShapedSig(random) | kInt;
      // Both factors have their top bit set, so the product is at least 2^126 and its high word at
      // least 2^62: one shift is enough to normalise it. The high word is at most 2^64 - 2, so
      // adding the nudge cannot wrap.
      const calc::f80::Uint128 product = calc::f80::Mul64To128(sigA, sigB);
      std::uint64_t sig = product.high + nudge;
      if (!(sig & kInt)) sig = (sig << 1) | (product.low >> 63);
      return {Signed(random, expA, sig | kInt), Signed(random, random.Between(kBias - 40, kBias + 40), sigB)};
    }
    case Op::kRoundToInt: {  // an integer and a half, or next to one
      const auto fraction = static_cast<unsigned>(random.Below(63));
      const std::uint64_t half = std::uint64_t{1} << fraction;
      // Clears the bits up to and including half, then sets half. The exponent below gives that
      // bit the weight 1/2: with fraction = 62 the exponent is kBias, bit 63 is worth 1 and bit 62
      // a half, so the value is 1.5 before the nudge.
      const std::uint64_t sig = ((sigA & ~((half << 1) - 1)) | half) + nudge;
      return {Signed(random, kBias + 63 - static_cast<std::int32_t>(fraction) - 1, sig | kInt), {}};
    }
  }
  return {};
}

// One instance for each operation, so that each fits the plain function pointer in Family. A
// quarter of the cases lie near a tie, a quarter have operands close in size, and the rest are
// drawn independently.
template <Op op>
void Arithmetic(RandomSource& random, std::string& record, Mismatches& mismatches) {
  Pair p;
  switch (random.Below(4)) {
    case 0: p = NearTie(op, random); break;
    case 1: {  // operands close in size: cancellation, exponents a few apart
      p.a = Operand(random);
      const std::int32_t exp = static_cast<std::int32_t>(p.a.Exp()) + random.Between(-3, 3);
      // The exponent is clamped because a's may lie at either end of its range. Where the value
      // xor-ed in is small, the leading bits of both operands agree and a subtraction cancels
      // them.
      p.b = Signed(random, exp < 0 ? 0 : (exp > kExpMax ? kExpMax : exp), p.a.Signif() ^ random.AnySize());
      break;
    }
    // The braces fix the order of the draws: a first, then b.
    default: p = {Operand(random), Operand(random)}; break;
  }
  const calc::testing::Outcome z = calc::testing::Apply(op, p.a, p.b);
  // The flags are part of the record, so a result with the right bits but other flags still
  // changes the digest.
  record = std::string(calc::testing::OpName(op)) + ' ' + calc::Hex(p.a) + ' ' + calc::Hex(p.b) + " = " +
           calc::Hex(z.z) + ' ' + std::to_string(z.flags);
#if defined(ZOLVEX_HOST_X87)
  if constexpr (kChecksHost) {
    const calc::testing::Outcome host = calc::testing::HostApply(op, p.a, p.b);
    if (!(host == z)) mismatches.Add(record, calc::Hex(host.z) + ' ' + std::to_string(host.flags));
  }
#else
  (void)mismatches;
#endif
}

// Parse, Print and Plan call this first, because ParseMoney and MoneyToText are given no separator
// and rely on the one set here.
char Separator(RandomSource& random) {
  const char separator = random.Coin() ? ',' : '.';
  calc::SetDecimalSeparator(separator);
  return separator;
}

std::string Digits(RandomSource& random, std::uint64_t count) {
  std::string digits;
  for (std::uint64_t i = 0; i < count; ++i) digits += static_cast<char>('0' + random.Below(10));
  return digits;
}

// A number text, usually valid, with either separator.
std::string MoneyText(RandomSource& random, char separator) {
  std::string text(random.Below(8) == 0 ? random.Below(3) : 0, ' ');
  if (random.Below(3) == 0) text += random.Coin() ? '-' : '+';
  // Up to 15 digits, or seldom up to 39. The largest amount, 922337203685477.5807, has 15 before
  // the separator, so even the usual lengths can pass it. No digits at all is possible too.
  text += Digits(random, random.Below(random.Below(10) == 0 ? 40 : 16));
  if (random.Coin()) {
    text += random.Below(10) == 0 ? (separator == ',' ? '.' : ',') : separator;
    // Up to nine places where TMoney holds four, so many texts need rounding.
    text += Digits(random, random.Below(10));
  }
  if (random.Below(6) == 0) {
    text += random.Coin() ? 'e' : 'E';
    if (random.Coin()) text += random.Coin() ? '-' : '+';
    // Exponents up to 5999 go beyond the extended format's range, which ends near 10^4932.
    text += std::to_string(random.Below(4) == 0 ? random.Below(6000) : random.Below(30));
  }
  if (random.Below(8) == 0) text.append(random.Below(3), ' ');
  if (random.Below(8) == 0) {  // one character changed, dropped or added
    static constexpr char kNoise[] = " +-eE.,x09";
    // May equal the length: an insertion then appends, while the other two changes are skipped.
    const std::size_t at = random.Below(text.size() + 1);
    // The - 1 leaves out the terminating null character.
    const char noise = kNoise[random.Below(sizeof kNoise - 1)];
    switch (random.Below(3)) {
      case 0:
        if (at < text.size()) text[at] = noise;
        break;
      case 1:
        if (at < text.size()) text.erase(at, 1);
        break;
      default: text.insert(at, 1, noise); break;
    }
  }
  return text;
}

void Parse(RandomSource& random, std::string& record, Mismatches& mismatches) {
  const char separator = Separator(random);
  const std::string text = MoneyText(random, separator);
  record = std::string("parse ") + separator + " '" + text + "' = ";
  // Stays empty on failure, so the comparison below covers value and failure at once. The class of
  // the failure is not compared with the model but does enter the record.
  std::optional<TMoney> count;
  try {
    count = calc::ParseMoney(text);
    record += Count(*count);
  } catch (const calc::Exception& e) {
    record += Failure(e);
  }
  if constexpr (kChecksHost) {
    const std::optional<TMoney> host = calc::testing::ModelParseMoney(text, separator);
    if (host != count) mismatches.Add(record, host ? Count(*host) : "a failure");
  }
}

TMoney AnyMoney(RandomSource& random) {
  switch (random.Below(4)) {
    case 0: return static_cast<TMoney>(random.Bits());
    case 1: return static_cast<TMoney>(random.AnySize());
    case 2:
      // Within two counts of either limit, always stepping inwards so that nothing overflows.
      return random.Coin() ? std::numeric_limits<TMoney>::min() + random.Between(0, 2)
                           : std::numeric_limits<TMoney>::max() - random.Between(0, 2);
    // The shift keeps the value below 2^63, so negating it cannot overflow.
    default: return -static_cast<TMoney>(random.AnySize() >> 1);
  }
}

// Checks a round trip instead of the host: the text must read back as the same count. It therefore
// runs in every build, and can report mismatches where there is no x87.
void Print(RandomSource& random, std::string& record, Mismatches& mismatches) {
  const char separator = Separator(random);
  const TMoney value = AnyMoney(random);
  const std::string text = calc::MoneyToText(value);
  record = std::string("print ") + separator + ' ' + Count(value) + " = '" + text + "'";
  TMoney back = 0;
  try {
    back = calc::ParseMoney(text);
  } catch (const calc::Exception& e) {
    mismatches.Add(record, "a text that reads back, not " + Failure(e));
    return;
  }
  if (back != value) mismatches.Add(record, "a text that reads back, not " + Count(back));
}

void Store(RandomSource& random, std::string& record, Mismatches& mismatches) {
  TExtended value;
  switch (random.Below(4)) {
    case 0: value = NearTie(Op::kRoundToInt, random).a; break;
    case 1: value = Operand(random); break;
    // From values far below one half, which round to 0, to values beyond 2^63, which do not fit.
    default: value = Shaped(random, kBias - 20, kBias + 66); break;
  }
  record = "store " + calc::Hex(value) + " = ";
  std::optional<TMoney> count;
  try {
    count = calc::RoundToMoney(value);
    record += Count(*count);
  } catch (const calc::Exception& e) {
    record += Failure(e);
  }
#if defined(ZOLVEX_HOST_X87)
  if constexpr (kChecksHost) {
    const long double host = std::nearbyintl(calc::testing::ToHost(value));
    std::optional<TMoney> expected;
    // The upper limit is excluded because 2^63 does not fit while -2^63 does. A NaN fails both
    // comparisons and leaves expected empty, and the cast is reached only for values it can
    // represent.
    if (host >= -0x1p63L && host < 0x1p63L) expected = static_cast<TMoney>(host);
    if (expected != count) mismatches.Add(record, expected ? Count(*expected) : "a failure");
  }
#else
  (void)mismatches;
#endif
}

// A figure of a plan: mostly one up to `limit` units; seldom any count of any
// size, or a text of the number grammar.
std::string Figure(RandomSource& random, char separator, std::uint64_t limit) {
  switch (random.Below(16)) {
    case 0: return MoneyText(random, separator);
    case 1: return calc::MoneyToText(AnyMoney(random));
    // The + 1 makes the limit reachable: for 100 the counts run from 0 to 1,000,000, that is up to
    // 100.0000.
    default: return calc::MoneyToText(static_cast<TMoney>(random.Below(limit * calc::kMoneyOne + 1)));
  }
}

// Six shares that add up to 100 (four places), or seldom do not.
std::array<std::string, calc::kCallDirections> Shares(RandomSource& random, char separator) {
  std::array<std::string, calc::kCallDirections> shares;
  TMoney left = 100 * calc::kMoneyOne;
  for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
    // The + 1 also keeps the bound above zero once nothing is left; the share is then 0.
    const auto share = static_cast<TMoney>(random.Below(static_cast<std::uint64_t>(left) + 1));
    shares[i] = calc::MoneyToText(share);
    left -= share;
  }
  // The last share takes the remainder, so the sum is exactly 100 unless one share is replaced
  // below.
  shares.back() = calc::MoneyToText(left);
  if (random.Below(10) == 0) {
    const std::size_t odd = random.Below(shares.size());
    shares[odd] = Figure(random, separator, 100);
  }
  return shares;
}

std::string OutcomeText(const calc::TPlanOutcome& z) {
  return std::to_string(z.Kind) + ' ' + Count(z.Amount) + ' ' + Count(z.Roubles) + " '" + z.AmountText + "' '" +
         z.RoublesText + "'";
}

void Plan(RandomSource& random, std::string& record, Mismatches& mismatches) {
  const char separator = Separator(random);
  calc::TPlanInputs in;
  const auto shares = Shares(random, separator);
  // The fee spans the whole TMoney range, the other figures mostly the
  // sizes of real plans, so that most plans have a cost.
  const auto fee = static_cast<TMoney>(random.AnySize());
  in.FeeText = calc::MoneyToText(random.Below(8) == 0 ? -fee : fee);
  // The share is already drawn, so each round of the loop draws only the price.
  for (std::size_t i = 0; i < shares.size(); ++i) in.Directions[i] = {shares[i], Figure(random, separator, 100)};
  in.MinutesText = Figure(random, separator, 10'000);
  in.ShortShareText = Figure(random, separator, 100);
  in.ShortSecondsText = Figure(random, separator, 600);
  in.RateText = Figure(random, separator, 100);
  in.PerSecond = random.Coin();
  const calc::TPlanOutcome z = calc::CalculatePlanCost(in);
  record = std::string("plan ") + separator + ' ' + in.FeeText + '|' + in.MinutesText + '|' + in.ShortShareText + '|' +
           in.ShortSecondsText + '|' + in.RateText + '|' + (in.PerSecond ? "s" : "m");
  for (const calc::TCallDirection& d : in.Directions) record += '|' + d.ShareText + ':' + d.PriceText;
  record += " = " + OutcomeText(z);
  if constexpr (kChecksHost) {
    const calc::TPlanOutcome host = calc::testing::ModelPlanCost(in, separator);
    // Only the kind and the two counts are compared with the model; the texts are checked through
    // the digest alone.
    if (host.Kind != z.Kind || host.Amount != z.Amount || host.Roubles != z.Roubles) {
      mismatches.Add(record, OutcomeText(host));
    }
  }
}

// The order and the counts are part of the digest: digest_main seeds each family by its position
// and numbers the cases across all of them. Each count is a multiple of the 10,000 cases in a
// block, so no block mixes families: "add" fills blocks 0 to 11, "parse" 60 to 79 and "plan" 100
// to 109.
constexpr Family kFamilies[] = {
    {"add", 120'000, Arithmetic<Op::kAdd>},
    {"sub", 120'000, Arithmetic<Op::kSub>},
    {"mul", 120'000, Arithmetic<Op::kMul>},
    {"div", 120'000, Arithmetic<Op::kDiv>},
    {"round", 120'000, Arithmetic<Op::kRoundToInt>},
    {"parse", 200'000, Parse},
    {"print", 100'000, Print},
    {"store", 100'000, Store},
    {"plan", 100'000, Plan},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const Family> Families() { return kFamilies; }

bool ChecksHost() { return kChecksHost; }

}  // namespace digest
