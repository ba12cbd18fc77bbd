#pragma once
// A calendar date-time in 100-ns ticks since 0001-01-01 00:00:00, with the one text form the
// game writes and reads everywhere: "MM/dd/yyyy HH:mm:ss" (no zone, no fraction).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
  static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;  // the minimum value
  static constexpr DateTime fromTicks(std::int64_t ticks) { return DateTime(ticks); }
  static constexpr DateTime minValue() { return DateTime(0); }
  static constexpr DateTime maxValue() { return DateTime(kMaxTicks); }
  // Out-of-range fields give nothing.
  static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime systemUtcNow();  // the real clock; engines read time through their own clock

  constexpr std::int64_t ticks() const { return ticks_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>((ticks_ / (60 * kTicksPerMinute)) % 24); }
  int minute() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
  int second() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }

  // Saturate at the ends of the range rather than wrap.
  DateTime addTicks(std::int64_t t) const;
  DateTime addDays(double days) const;
  DateTime addMinutes(double minutes) const;
  DateTime addSeconds(double seconds) const;

  std::string toString() const;
  static std::optional<DateTime> parse(std::string_view text);

  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  void civil(int& y, int& m, int& d) const;

  std::int64_t ticks_ = 0;
};

}  // namespace tf
