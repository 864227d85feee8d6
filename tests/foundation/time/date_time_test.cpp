/*
 * Checks how dates are saved and read back, how the calendar counts, and the short texts for time
 * spans. Zone tests set TZ for the whole process, so a text written under one zone can be read
 * under another. The fixture remembers the zone it found and restores it, which keeps one test's
 * zone out of the next.
 */
#include "foundation/time/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "foundation/time/calendar.h"
#include "foundation/time/time_text.h"

namespace qf {
namespace {

// POSIX rules count westwards, and need no zone database.
constexpr const char* kEast7 = "<+07>-7";
// Summer time runs from the second Sunday of March to the first Sunday of November, in 2025 from 9
// March to 2 November, and changes at 02:00 by default.
constexpr const char* kWest5WithSummer = "EST5EDT,M3.2.0,M11.1.0";

class Dates : public testing::Test {
 protected:
  Dates() {
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
  }
  ~Dates() override { SetZone(savedZone_ ? savedZone_->c_str() : nullptr); }

  static void SetZone(const char* zone) {
    // The C library takes up the new TZ at tzset. A null zone removes the variable instead of
    // setting it to an empty text.
    zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> savedZone_;
};

TEST_F(Dates, ASavedDateIsAnInstant) {
  SetZone(kEast7);
  // The extra 0.9 s is cut off, not rounded up to 14:05:10.
  const std::string text = ZKDateTimeToString(DateTime(2025, 3, 10, 14, 5, 9).AddSeconds(0.9));
  EXPECT_EQ(text, "2025-03-10T14:05:09+07:00");
  EXPECT_EQ(ZKStringToDateTime(text), DateTime(2025, 3, 10, 14, 5, 9));
  SetZone("<-0330>3:30");
  // 14:05:09 at +07:00 is 07:05:09 UTC, and 3:30 less is 03:35:09.
  EXPECT_EQ(ZKDateTimeToString(ZKStringToDateTime(text)), "2025-03-10T03:35:09-03:30");
}

TEST_F(Dates, SavedDatesSurviveTheChangeOfTheClocks) {
  SetZone(kWest5WithSummer);
  EXPECT_EQ(ZKDateTimeToString(DateTime(2025, 3, 9, 1, 59)), "2025-03-09T01:59:00-05:00");
  EXPECT_EQ(ZKDateTimeToString(DateTime(2025, 3, 9, 3)), "2025-03-09T03:00:00-04:00");
  // The clocks skip 02:30 that night, so it comes back as 03:30.
  EXPECT_EQ(ZKStringToDateTime(ZKDateTimeToString(DateTime(2025, 3, 9, 2, 30))), DateTime(2025, 3, 9, 3, 30));
  // The range includes 2 November, when the hour from 01:00 happens twice; each half hour must
  // still come back as the same clock reading.
  for (DateTime time(2025, 11, 1); time < DateTime(2025, 11, 4); time = time.AddMinutes(30)) {
    EXPECT_EQ(ZKStringToDateTime(ZKDateTimeToString(time)), time);
    EXPECT_EQ(DateTime::FromUnixSeconds(time.ToUnixSeconds()), time);
  }
}

TEST_F(Dates, TheMinimumDateSurvivesEveryZoneAndAnyArithmetic) {
  for (const char* writer : {kEast7, kWest5WithSummer}) {
    for (const char* reader : {kEast7, kWest5WithSummer}) {
      SetZone(writer);
      const std::string text = ZKDateTimeToString(DateTime::Min());
      SetZone(reader);
      EXPECT_EQ(ZKStringToDateTime(text), DateTime::Min()) << text;
    }
  }
  EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
  EXPECT_EQ(DateTime::Min().AddDays(1e300), DateTime::Max());
  EXPECT_EQ(DateTime::Max().AddMonths(2'000'000'000), DateTime::Max());
  EXPECT_EQ((DateTime(1970, 1, 1) - DateTime::Min()).Days(), 719'162);
}

TEST_F(Dates, DamagedTextsAreNoDates) {
  for (const char* text :
       {"", "2025-03-10", "2025-03-10T14:05:09", "2025-02-30T00:00:00+00:00", "0000-01-01T00:00:00+00:00",
        "2025-03-10T24:00:00+00:00", "2025-03-10T14:05:09+99:00", "2025-03-10T14:05:09+07:00 "}) {
    EXPECT_EQ(ZKStringToDateTime(text), DateTime::Min()) << text;
  }
  // The short form is as strict as the saved one, but bad text makes it throw instead of giving
  // Min.
  EXPECT_EQ(DateTimeToSring(StringToDateTime("29/2/2024")), "29/2/2024");
  for (const char* text : {"", "29/2/2025", "1/13/2024", "1/1/24", "-1/1/2024"}) {
    EXPECT_THROW(StringToDateTime(text), std::invalid_argument) << text;
  }
}

TEST_F(Dates, TheCalendarIsGregorian) {
  EXPECT_EQ(GetStartDayOfMonth(2025, 6), 0);
  EXPECT_EQ(GetTotalDayOfMonth(2000, 2), 29);
  EXPECT_EQ(GetTotalDayOfMonth(2100, 2), 28);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2024, 3, 31, 8).AddMonths(-1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 12, 5).AddMonths(1), DateTime(2025, 1, 5));
  EXPECT_EQ(GetSeason(DateTime(2025, 12, 1)), Season::Winter);
  EXPECT_EQ(GetSeason(DateTime(2025, 3, 1)), Season::Spring);
  EXPECT_EQ(GetSeason(DateTime(2025, 11, 30)), Season::Autumn);
}

// The expected times are Monday's midnight shifted by the zone's standard offset: +7 gives 07:00,
// -5 gives 19:00 on Sunday, although July runs at -4. At 20:00 on Sunday that moment has passed,
// so the answer lies a week later.
TEST_F(Dates, TheNextWeekdayIsAlwaysAhead) {
  const DateTime sunday(2025, 7, 6);
  SetZone(kEast7);
  EXPECT_EQ(GetNextWeekday(sunday, DayOfWeek::Monday), DateTime(2025, 7, 7, 7));
  EXPECT_EQ(GetNextWeekday(sunday.AddDays(1), DayOfWeek::Monday), DateTime(2025, 7, 14, 7));
  SetZone(kWest5WithSummer);
  EXPECT_EQ(GetNextWeekday(sunday.AddHours(18), DayOfWeek::Monday), DateTime(2025, 7, 6, 19));
  EXPECT_EQ(GetNextWeekday(sunday.AddHours(20), DayOfWeek::Monday), DateTime(2025, 7, 13, 19));
}

TEST(TimeTexts, ShowTheTwoLargestUnits) {
  for (const auto& [seconds, text] : {std::pair{-303, "00:00"},
                                      {3599, "59:59"},
                                      {86'399, "23h59"},
                                      {86'400, "01d00h"},
                                      {100 * 86'400 + 3 * 3600, "100d03h"}}) {
    EXPECT_EQ(FormatTime(TimeSpan::FromSeconds(seconds)), text);
  }
  // Minutes are not carried into hours here: 3725 s is 62 * 60 + 5.
  EXPECT_EQ(ToTime(59.99f), "0:59");
  EXPECT_EQ(ToTime(3725.7f), "62:05");
}

}  // namespace
}  // namespace qf
