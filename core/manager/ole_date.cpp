/*
 * Converts between calendar times and OLE dates by way of a day count from 1970-01-01, which
 * kOleEpoch shifts to the OLE epoch. Both directions use integer calendar arithmetic, so neither
 * the time zone nor daylight saving enters; only localNow consults the system's clock.
 */
#include "core/manager/ole_date.h"

#include <cmath>
#include <cstdio>

namespace kor::manager {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long daysFromCivil(long y, long m, long d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before.
  y -= m <= 2 ? 1 : 0;
  // Subtracting 399 makes the division round down for negative years too; plain division would
  // round towards zero.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // The term (153 * n + 2) / 5 gives the days before the nth month after March: 31 for April, 61
  // for May.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct CivilDate {
  long year, month, day;
};

// The inverse of daysFromCivil, with the same March-based years and 400-year eras of 146097 days.
CivilDate civilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp + (mp < 10 ? 3 : -9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// 1899-12-30 counted from 1970-01-01.
const long kOleEpoch = daysFromCivil(1899, 12, 30);

}  // namespace

double oleDateFromCalendar(const std::tm& local) {
  const long days =
      daysFromCivil(local.tm_year + 1900L, local.tm_mon + 1L, local.tm_mday) - kOleEpoch;
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  const double fraction = seconds / 86400.0;
  // Before the epoch the whole days are negative but the time still counts on.
  return days >= 0 ? days + fraction : days - fraction;
}

// Only the date fields change, so the clock reading stays the same across a daylight saving
// change. Going through the day count carries months and years: 31 January plus 1 is 1 February.
double oleDateAfterDays(const std::tm& local, long days) {
  std::tm later = local;
  const long start = daysFromCivil(local.tm_year + 1900L, local.tm_mon + 1L, local.tm_mday);
  const CivilDate date = civilFromDays(start + days);
  later.tm_year = static_cast<int>(date.year - 1900);
  later.tm_mon = static_cast<int>(date.month - 1);
  later.tm_mday = static_cast<int>(date.day);
  return oleDateFromCalendar(later);
}

std::tm localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string isoFromOleDate(double date) {
  // Years 100 to 9999, the range OLE dates cover.
  if (!std::isfinite(date) || date < -657435.0 || date >= 2958466.0) return {};
  // Truncating towards zero keeps the day and time apart for negative dates: -1.25 is day -1 at
  // 06:00, where rounding down would give day -2.
  long days = static_cast<long>(std::trunc(date));
  long seconds = std::lround(std::fabs(date - static_cast<double>(days)) * 86400.0);
  // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes day 2 at 00:00:00
  // instead of hour 24.
  if (seconds >= 86400) {
    seconds -= 86400;
    days += 1;  // the time of day always counts forward
  }
  const CivilDate civil = civilFromDays(days + kOleEpoch);
  char text[96];
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ldT%02ld:%02ld:%02ld", civil.year, civil.month,
                civil.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace kor::manager
