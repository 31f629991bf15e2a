#pragma once
// OLE Automation dates: days since midnight of 30 December 1899, the fraction
// being the time of day. The order file stores its delivery dates this way.
// Dates are local clock readings; no time zone is stored.

#include <ctime>
#include <string>

namespace kor::manager {

// The date of a local calendar time (year, month, day, hours, minutes and
// seconds of `local`; the other fields are not read).
double oleDateFromCalendar(const std::tm& local);

// `days` whole days after the calendar time `local`, at the same time of day.
double oleDateAfterDays(const std::tm& local, long days);

// The local time now, as a calendar time.
std::tm localNow();

// "YYYY-MM-DDTHH:MM:SS", rounded to the nearest second. Before 1899-12-30 the
// whole days count back and the fraction still counts forward from midnight,
// as OLE dates do. A value that is not a finite date of years 100 to 9999
// gives an empty text.
std::string isoFromOleDate(double date);

}  // namespace kor::manager
