/*
 * Converts between ticks and calendar fields by way of whole days since year 1. fromParts() checks
 * the fields and calls daysFromCivil(); year(), month() and day() go back through civil() and
 * civilFromDays(). parse() checks only the layout and digits and leaves the ranges to fromParts(),
 * while the add methods meet in addTicks(), which clamps.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace tf {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil algorithms,
// shifted to year 1).
std::int64_t daysFromCivil(int y, int m, int d) {
  // Years start in March here, which puts the leap day last; January and February count to the
  // year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. The adjustment for negative years makes the division
  // round down.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Traced for 1970-01-01: the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080, so
  // 584388 + 135080 - 719468 is 0.
  const std::int64_t fromEpoch = era * 146097 + static_cast<std::int64_t>(doe) - 719468;  // days since 1970-01-01
  return fromEpoch + 719162;                                                              // 1970-01-01 is day 719162
}

void civilFromDays(std::int64_t days, int& y, int& m, int& d) {
  std::int64_t z = days - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 gives the year of the era.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0: doy 306 gives mp 10, which is January, and day 1.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // m must be 1 to 12, as it indexes the table. February has 28 days in 1900 and 29 in 2000.
  return m == 2 && leap ? 29 : kDays[m - 1];
}

bool digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  if (at + n > s.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before the day, because daysInMonth() would read outside its table for a
  // bad month.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const std::int64_t days = daysFromCivil(year, month, day);
  return DateTime(days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::systemUtcNow() {
  using namespace std::chrono;
  // Nanoseconds divided by 100 are ticks; the next line moves them from 1970 to year 1.
  const auto since1970 = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
  return DateTime(719162 * kTicksPerDay + since1970);
}

void DateTime::civil(int& y, int& m, int& d) const { civilFromDays(ticks_ / kTicksPerDay, y, m, d); }

int DateTime::year() const {
  int y, m, d;
  civil(y, m, d);
  return y;
}

int DateTime::month() const {
  int y, m, d;
  civil(y, m, d);
  return m;
}

int DateTime::day() const {
  int y, m, d;
  civil(y, m, d);
  return d;
}

DateTime DateTime::addTicks(std::int64_t t) const {
  // The limit is compared with t subtracted, since ticks_ + t could overflow before a test of the
  // sum.
  if (t > 0 && ticks_ > kMaxTicks - t) return maxValue();
  if (t < 0 && ticks_ < -t) return minValue();
  return DateTime(ticks_ + t);
}

// Fractions are rounded to the nearest tick: half a day is 432,000,000,000 ticks.
DateTime DateTime::addDays(double days) const { return addTicks(std::llround(days * kTicksPerDay)); }
DateTime DateTime::addMinutes(double minutes) const { return addTicks(std::llround(minutes * kTicksPerMinute)); }
DateTime DateTime::addSeconds(double seconds) const { return addTicks(std::llround(seconds * kTicksPerSecond)); }

std::string DateTime::toString() const {
  int y, m, d;
  civil(y, m, d);
  char buf[64];
  // Month comes before day, with zero padding to the fixed width parse() demands: 5 March 2024
  // gives "03/05/2024".
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", m, d, y, hour(), minute(), second());
  return buf;
}

std::optional<DateTime> DateTime::parse(std::string_view s) {
  // Exactly "MM/dd/yyyy HH:mm:ss".
  if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return std::nullopt;
  int mo, d, y, h, mi, se;
  if (!digits(s, 0, 2, mo) || !digits(s, 3, 2, d) || !digits(s, 6, 4, y) || !digits(s, 11, 2, h) ||
      !digits(s, 14, 2, mi) || !digits(s, 17, 2, se))
    return std::nullopt;
  // Well-formed but impossible dates, such as "02/30/2024 00:00:00", are refused here.
  return fromParts(y, mo, d, h, mi, se);
}

}  // namespace tf
