#pragma once

// A date is a Double: whole days since 30 December 1899, and the time as the fraction's size. Before that day the
// whole part is negative and the fraction still counts forward from midnight: -1.25 is 29 December 1899, 6:00.

#include "standin/vba/Value.h"

namespace vba
{
struct DateParts
{
    long mlDay;    ///< 0 for 30 December 1899, negative before it
    long mlSecond; ///< since midnight
    int mlYear, mlMonth, mlDayOfMonth, mlHour, mlMinute, mlSecondOfMinute;
};

/// The date that a value stands for, as CDate converts it.
double gdAsDate(const Value& value);
DateParts goPartsOf(double date);
/// Raises "Invalid procedure call" outside the years 100 to 9999.
double gdDateOf(long day, long second);
/// The day of a year, month and day that may lie outside their ranges: month 13 is January of the next year.
long glDayOf(long year, long month, long day);
long glDaysInMonth(int year, int month);
/// 1 for the first day of the week, which is 1 for Sunday to 7 for Saturday, or 0 for the system's.
int glWeekday(long day, long firstDay);
/// The week of the year that holds the day, by the first day of the week and the rule for the first week.
int glWeekOfYear(long day, long firstDay, long firstWeek);

std::wstring goMonthName(int month, bool abbreviated);
/// 1 for Sunday.
std::wstring goDayName(int weekday, bool abbreviated);
} // namespace vba
