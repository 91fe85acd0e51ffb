/*
 * Converts dates between text, SYSTEMTIME and DATE, a count of days whose fraction is the time of
 * day. To read, TakeDay and TakeTime move one shared scanner forward and fill a SYSTEMTIME, which
 * MakeDate checks and turns into a number; the readers themselves mostly just sort out fields. To
 * write, VariantTimeToSystemTime splits the number again and FormatDate prints the parts.
 */
#include "platform/values/date.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "tavrin/platform/text.h"
#include "tavrin/platform/variant.h"

namespace tavrin {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days dayZero = chrono::year(1899) / chrono::December / 30;

std::optional<DATE> MakeDate(const SYSTEMTIME& time) {
  // These limits come before the conversion because chrono keeps a month and a day in less than an
  // int, where a month of 257 could pass for 1. Zeros and days such as 30 February are left to
  // ok().
  if (time.wYear < 100 || time.wYear > 9999 || time.wMonth > 12 || time.wDay > 31) return std::nullopt;
  const chrono::year_month_day day = chrono::year(time.wYear) / time.wMonth / time.wDay;
  if (!day.ok() || time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59) return std::nullopt;
  const auto days = static_cast<double>((chrono::sys_days(day) - dayZero).count());
  // The time counts away from zero: -1.25 is six in the morning of day -1. The order of the additions decides the last
  // bit, which stored dates are compared by.
  return std::copysign(std::abs(days) + time.wHour / 24.0 + time.wMinute / 1440.0 + time.wSecond / 86400.0, days);
}

// From 1, for a month's name or its first three letters; 0 for any other word.
WORD MonthNamed(std::u16string_view word) {
  constexpr std::u16string_view names[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                           u"July",    u"August",   u"September", u"October", u"November", u"December"};
  const auto* found = std::ranges::find_if(names, [&](std::u16string_view name) {
    return EqualsIgnoringCase(word, name) || EqualsIgnoringCase(word, name.substr(0, 3));
  });
  return found == std::end(names) ? 0 : static_cast<WORD>(found - names + 1);
}

// Capped before it is narrowed: 65541 would otherwise wrap to 5 and pass for a day.
WORD TakeField(Scanner& scanner) { return static_cast<WORD>(std::min(scanner.TakeNumber(), 0xFFFFU)); }

// Looks ahead on its own copy of the scanner, so the caller's does not move.
bool AtTime(Scanner scanner) {
  scanner.TakeNumber();
  return scanner.Take(u':');
}

bool TakeDay(Scanner& scanner, SYSTEMTIME& time) {
  std::array<WORD, 3> fields = {};
  bool monthFirst = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0 && (scanner.Take(u'/') || scanner.Take(u'-') || scanner.Take(u','))) scanner.SkipBlanks();
    const bool named = !scanner.AtDigit();
    fields[i] = named ? MonthNamed(scanner.TakeWord()) : TakeField(scanner);
    // A name may stand once, as the first or second field. An empty word, as at the end of the
    // text, gives 0 and fails here too.
    if (named && (fields[i] == 0 || i == 2 || monthFirst)) return false;
    monthFirst = monthFirst || (named && i == 0);
    scanner.SkipBlanks();
  }
  auto [day, month, year] = fields;
  // The fields count as day, month, year until that cannot be: 2024-03-05 starts above 31, so the
  // outer two change places; "March 5 2024" and 3/25/2024 change the first two. 5/3/2024 stays 5
  // March.
  if (day > 31) {
    std::swap(day, year);
  } else if (monthFirst || month > 12) {
    std::swap(day, month);
  }
  // Of the short years, 49 becomes 2049 and 50 becomes 1950.
  time.wYear = static_cast<WORD>(year < 50 ? year + 2000 : year < 100 ? year + 1900 : year);
  time.wMonth = month;
  time.wDay = day;
  return true;
}

bool TakeTime(Scanner& scanner, SYSTEMTIME& time) {
  if (!scanner.AtDigit() || !AtTime(scanner)) return false;
  time.wHour = TakeField(scanner);
  for (WORD* field : {&time.wMinute, &time.wSecond}) {
    if (!scanner.Take(u':')) break;
    if (!scanner.AtDigit()) return false;
    *field = TakeField(scanner);
  }
  scanner.SkipBlanks();
  const std::u16string_view half = scanner.TakeWord();
  scanner.SkipBlanks();
  if (half.empty()) return true;
  const bool afternoon = EqualsIgnoringCase(half, u"PM");
  if (time.wHour > 12 || !(afternoon || EqualsIgnoringCase(half, u"AM"))) return false;
  // 12 am becomes 0, 12 pm stays 12 and 7 pm becomes 19.
  time.wHour = static_cast<WORD>(time.wHour % 12 + (afternoon ? 12 : 0));
  return true;
}

}  // namespace

std::optional<DATE> ParseDate(std::u16string_view text) {
  Scanner scanner(text);
  SYSTEMTIME time = {};
  // Presets midnight on day 0, so a time alone gets day 0 and a date alone gets 00:00:00.
  VariantTimeToSystemTime(0, &time);
  scanner.SkipBlanks();
  if (!AtTime(scanner) && !TakeDay(scanner, time)) return std::nullopt;
  if (!scanner.AtEnd() && !TakeTime(scanner, time)) return std::nullopt;
  return scanner.AtEnd() ? MakeDate(time) : std::nullopt;
}

std::optional<std::string_view> FormatDate(DATE date, TextBuffer& buffer) {
  SYSTEMTIME time = {};
  if (!VariantTimeToSystemTime(date, &time)) return std::nullopt;
  std::snprintf(buffer.data(), buffer.size(), "%02u/%02u/%u %02u:%02u:%02u", time.wDay, time.wMonth, time.wYear,
                time.wHour, time.wMinute, time.wSecond);
  const std::string_view text = buffer.data();
  const std::size_t blank = text.find(' ');
  // Tested first, so that midnight on day 0 still gives "00:00:00".
  if (text.starts_with("30/12/1899")) return text.substr(blank + 1);
  return text.ends_with("00:00:00") ? text.substr(0, blank) : text;
}

}  // namespace tavrin

INT SystemTimeToVariantTime(const SYSTEMTIME* time, DATE* date) {
  const std::optional<DATE> result = time && date ? tavrin::MakeDate(*time) : std::nullopt;
  if (result) *date = *result;
  return result.has_value();
}

INT VariantTimeToSystemTime(DATE date, SYSTEMTIME* time) {
  namespace chrono = std::chrono;
  // NaN fails both comparisons in IsDate, so the cast below gets no value out of its range.
  if (!time || !tavrin::IsDate(date)) return FALSE;
  // Truncates towards zero to match MakeDate: -1.25 splits into day -1 and 0.25, six in the
  // morning.
  const auto days = static_cast<LONG>(date);
  // The last half second of the year 9999 has no next second to round to.
  const long latest = tavrin::IsDate(days + 1) ? 86400 : 86399;
  // Rounding may give 86400 seconds, a full day, which the sum below carries into the next date.
  const chrono::seconds seconds(std::min(std::lround(std::abs(date - days) * 86400), latest));
  const chrono::sys_seconds moment = tavrin::dayZero + chrono::days(days) + seconds;
  // Moments before 1970 are negative; floor still finds the midnight before them.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day day(midnight);
  const chrono::hh_mm_ss clock(moment - midnight);
  *time = {.wYear = static_cast<WORD>(static_cast<int>(day.year())),
           .wMonth = static_cast<WORD>(static_cast<unsigned>(day.month())),
           .wDayOfWeek = static_cast<WORD>(chrono::weekday(midnight).c_encoding()),
           .wDay = static_cast<WORD>(static_cast<unsigned>(day.day())),
           .wHour = static_cast<WORD>(clock.hours().count()),
           .wMinute = static_cast<WORD>(clock.minutes().count()),
           .wSecond = static_cast<WORD>(clock.seconds().count()),
           .wMilliseconds = 0};
  return TRUE;
}
