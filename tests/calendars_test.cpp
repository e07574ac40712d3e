// The user's calendars as feeds in the shapes Google, Outlook and iCloud
// publish, expanded into December 2026 as Tokyo's wall clock shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calendars/feed.h"
#include "calendars/one_line.h"
#include "calendars/subscription_list.h"

namespace korinde::calendars {
namespace {

const char* const tokyo_zone =
    "BEGIN:VTIMEZONE\r\nTZID:%s\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:+0900\r\n"
    "TZOFFSETTO:+0900\r\nTZNAME:JST\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

std::string zone_named(const std::string& tzid) {
    std::string zone = tokyo_zone;
    zone.replace(zone.find("%s"), 2, tzid);
    return zone;
}

std::string calendar(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//"
           "EN\r\nX-WR-CALNAME:仕事\r\nREFRESH-INTERVAL;VALUE=DURATION:PT1H\r\n" +
           body + "END:VCALENDAR\r\n";
}

std::string event(const std::string& lines) {
    return "BEGIN:VEVENT\r\nDTSTAMP:20261201T000000Z\r\n" + lines + "END:VEVENT\r\n";
}

// "2026-12-10 10:00 title", or "2026-12-24 終日 title".
std::vector<std::string> shown(const Feed& feed, int first_day = 1, int last_day = 31) {
    auto days = feed.between({2026, 12, static_cast<std::int16_t>(first_day)},
                             {2026, 12, static_cast<std::int16_t>(last_day)}, "仕事")
                    .occurrences;
    std::sort(days.begin(), days.end(), kyotu1::comes_before);
    std::vector<std::string> lines;
    for (const Occurrence& o : days) {
        char line[64];
        if (o.start_minute) {
            std::snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d ", o.day.year, o.day.month, o.day.day,
                          *o.start_minute / 60, *o.start_minute % 60);
        } else {
            std::snprintf(line, sizeof line, "%04d-%02d-%02d 終日 ", o.day.year, o.day.month, o.day.day);
        }
        lines.push_back(line + o.title);
    }
    return lines;
}

class CalendarsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "Asia/Tokyo", 1);
        tzset();
    }
};

TEST_F(CalendarsTest, FeedsShowTheirEventsOnTokyosDays) {
    struct Case {
        const char* shape;
        std::string body;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"UTC, late evening: the next morning in Tokyo",
         event("UID:u\r\nDTSTART:20261210T233000Z\r\nSUMMARY:朝会\r\n"),
         {"2026-12-11 08:30 朝会"}},
        {"floating: as the wall clock here",
         event("UID:f\r\nDTSTART:20261212T090000\r\nSUMMARY:歯医者\r\n"),
         {"2026-12-12 09:00 歯医者"}},
        {"Outlook: a Windows zone without one",
         event("UID:o2\r\nDTSTART;TZID=\"Pacific Standard Time\":20261215T170000\r\nSUMMARY:米国と\r\n"),
         {"2026-12-16 10:00 米国と"}},
        {"iCloud: weekly, one skipped, one moved, one cancelled",
         event("UID:w\r\nDTSTART;TZID=Asia/Tokyo:20261102T090000\r\nDTEND;TZID=Asia/Tokyo:20261102T093000\r\n"
               "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nEXDATE;TZID=Asia/Tokyo:20261207T090000\r\nSUMMARY:週次\r\n") +
             event(
                 "UID:w\r\nRECURRENCE-ID;TZID=Asia/Tokyo:20261214T090000\r\nDTSTART;TZID=Asia/Tokyo:20261215T130000\r\n"
                 "SUMMARY:週次 (火曜に変更)\r\n") +
             event(
                 "UID:w\r\nRECURRENCE-ID;TZID=Asia/Tokyo:20261221T090000\r\nDTSTART;TZID=Asia/Tokyo:20261221T090000\r\n"
                 "STATUS:CANCELLED\r\nSUMMARY:週次\r\n") +
             zone_named("Asia/Tokyo"),
         {"2026-12-15 13:00 週次 (火曜に変更)", "2026-12-28 09:00 週次"}},
        {"monthly, counted, and an extra date",
         event("UID:m\r\nDTSTART;VALUE=DATE:20260901\r\nRRULE:FREQ=MONTHLY;COUNT=4\r\nRDATE;VALUE=DATE:20261231\r\n"
               "SUMMARY:月初\r\n"),
         {"2026-12-01 終日 月初", "2026-12-31 終日 月初"}},
        {"through midnight, and ending at one",
         event("UID:n1\r\nDTSTART:20261230T220000\r\nDTEND:20261231T020000\r\nSUMMARY:年越し\r\n") +
             event("UID:n2\r\nDTSTART:20261220T230000\r\nDTEND:20261221T000000\r\nSUMMARY:夜\r\n"),
         {"2026-12-20 23:00 夜", "2026-12-30 22:00 年越し", "2026-12-31 終日 年越し"}},
        {"cancelled, and outside the month",
         event("UID:c\r\nDTSTART:20261205T100000\r\nSTATUS:CANCELLED\r\nSUMMARY:中止\r\n") +
             event("UID:x\r\nDTSTART:20270105T100000\r\nSUMMARY:来年\r\n"),
         {}},
    };
    for (const Case& c : cases) {
        const Feed feed = Feed::parse(calendar(c.body));
        EXPECT_TRUE(feed.problems().empty()) << c.shape << ": " << feed.problems().front();
        EXPECT_EQ(shown(feed), c.expected) << c.shape;
    }
    const Feed feed = Feed::parse(calendar(""));
    EXPECT_EQ(feed.name(), "仕事");
    EXPECT_EQ(feed.refresh_interval(), std::chrono::minutes(60));
}

// The feeds of tests/calendars/feeds, written in the shapes Google, Outlook
// and iCloud publish.
TEST_F(CalendarsTest, PublishedShapesFromTheirFiles) {
    const std::pair<const char*, std::vector<std::string>> feeds[] = {
        {"google.ics",
         {"2026-12-10 10:00 定例会議", "2026-12-17 15:00 定例会議（午後に変更）", "2026-12-28 終日 冬期休暇",
          "2026-12-29 終日 冬期休暇", "2026-12-30 終日 冬期休暇", "2026-12-31 10:00 定例会議"}},
        {"outlook.ics", {"2026-12-07 10:00 月例報告", "2026-12-14 08:00 出張 (大阪)", "2026-12-15 終日 出張 (大阪)"}},
        {"icloud.ics", {"2026-12-19 10:00 子どもの発表会", "2026-12-25 終日 クリスマス", "2026-12-31 23:00 年越し"}},
    };
    for (const auto& [file, expected] : feeds) {
        std::ifstream in(std::string(KORINDE_FEEDS_DIR) + "/" + file, std::ios::binary);
        const Feed feed = Feed::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        EXPECT_TRUE(feed.problems().empty()) << file;
        EXPECT_EQ(shown(feed), expected) << file;
    }
}

TEST_F(CalendarsTest, BrokenFeedsEndInAProblemNotACrash) {
    struct Case {
        const char* shape;
        std::string text;
        std::string problem;  // the start of the first
        std::vector<std::string> expected;
    };
    std::string deep = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 10000; ++i) deep += "begin:x\r\n";
    const Case cases[] = {
        {"not iCalendar", "<html><body>404</body></html>", "iCalendar ではありません", {}},
        {"nested ten thousand deep", deep, "入れ子が深すぎます", {}},
        {"too large", calendar(std::string(max_feed_bytes, 'x')), "大きすぎます", {}},
        {"an unknown zone, read as local",
         calendar(event("UID:z\r\nDTSTART;TZID=Mars/Olympus:20261201T100000\r\nSUMMARY:火星\r\n")),
         "時間帯「Mars/Olympus」が分からない",
         {"2026-12-01 10:00 火星"}},
        {"no start", calendar(event("UID:s\r\nSUMMARY:いつ？\r\n")), "開始日時のない予定 1 件", {}},
        {"a zone that changes every second",
         calendar("BEGIN:VTIMEZONE\r\nTZID:Z\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY\r\n"
                  "TZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n" +
                  event("UID:z\r\nDTSTART;TZID=Z:20261201T100000\r\nSUMMARY:秒\r\n")),
         "変化の規則が読めない時間帯 1 件",
         {"2026-12-01 10:00 秒"}},
        {"a line of a megabyte, and an END with no BEGIN",
         calendar(event("UID:l\r\nDTSTART:20261201T100000\r\nDESCRIPTION:" + std::string(1 << 20, 'x') +
                        "\r\nSUMMARY:長い\r\n") +
                  "END:VEVENT\r\n"),
         "長すぎる行 1 行",
         {"2026-12-01 10:00 長い"}},
        {"invalid UTF-8 and a tab in the title",
         calendar(event("UID:b\r\nDTSTART:20261201T100000\r\nSUMMARY:\xff\xfe\\tA\r\n")),
         "",
         {"2026-12-01 10:00 \xEF\xBF\xBD\xEF\xBF\xBD A"}},
    };
    for (const Case& c : cases) {
        const Feed feed = Feed::parse(c.text);
        if (c.problem.empty()) {
            EXPECT_TRUE(feed.problems().empty()) << c.shape;
        } else {
            ASSERT_FALSE(feed.problems().empty()) << c.shape;
            EXPECT_EQ(feed.problems().front().rfind(c.problem, 0), 0U) << c.shape << ": " << feed.problems().front();
        }
        EXPECT_EQ(shown(feed), c.expected) << c.shape;
    }
}

// Every second since 1970 without end: followed only as far as the budget,
// and said so, in well under a second.
TEST_F(CalendarsTest, AnEndlessRuleIsCutShort) {
    const Feed feed =
        Feed::parse(calendar(event("UID:e\r\nDTSTART:19700101T000000Z\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:秒\r\n")));
    const auto started = std::clock();
    const auto days = feed.between({2026, 12, 1}, {2026, 12, 31}, "仕事");
    EXPECT_TRUE(days.cut_short);
    EXPECT_LT(double(std::clock() - started) / CLOCKS_PER_SEC, 1.0);
}

TEST(Subscriptions, AddressesAreKeptAndShownWithoutTheirSecret) {
    struct Case {
        const char* given;
        const char* kept;  // "" where refused
        const char* shown;
    };
    const Case cases[] = {
        {"https://calendar.google.com/calendar/ical/a%40gmail.com/private-0123abcd/basic.ics",
         "https://calendar.google.com/calendar/ical/a%40gmail.com/private-0123abcd/basic.ics",
         "https://calendar.google.com/…/basic.ics"},
        {"webcal://p42-caldav.icloud.com/published/2/MTIzNDU2", "https://p42-caldav.icloud.com/published/2/MTIzNDU2",
         "https://p42-caldav.icloud.com/…"},
        {"https://user:pass@outlook.live.com:443/owa/calendar/x/y/calendar.ics?token=1",
         "https://user:pass@outlook.live.com:443/owa/calendar/x/y/calendar.ics?token=1",
         "https://outlook.live.com/…/calendar.ics"},
        {"http://127.0.0.1:8080/a.ics", "http://127.0.0.1:8080/a.ics", "http://127.0.0.1/…/a.ics"},
        {"http://[::1]:8080/a.ics", "http://[::1]:8080/a.ics", "http://[::1]/…/a.ics"},
        {"WEBCAL://Example.com/A.ics", "https://Example.com/A.ics", "https://Example.com/…/A.ics"},
        {"http://example.com/private-secret/basic.ics", "", ""},
        {"http://127.0.0.1.example.com/a.ics", "", ""},
        {"ftp://example.com/a.ics", "", ""},
        {"file:///home/u/家族.ics", "/home/u/家族.ics", "/home/u/家族.ics"},
    };
    for (const Case& c : cases) {
        const KeptAddress kept = kept_address(c.given);
        EXPECT_EQ(kept.address, c.kept) << c.given;
        EXPECT_EQ(kept.refusal.empty(), *c.kept != '\0') << c.given;
        if (*c.kept != '\0') {
            EXPECT_EQ(masked(kept.address), c.shown) << c.given;
        }
    }
}

TEST(Subscriptions, TheFileIsReadLineByLineAndADamagedOneIsTold) {
    const std::string good =
        "# comment\n仕事\thttps://example.com/a.ics\r\n\n家族\t/home/u/family.ics\nWindows\tC:\\Users\\u\\a.ics\n";
    const auto read = read_subscriptions(good);
    ASSERT_TRUE(std::holds_alternative<SubscriptionFile>(read));
    const auto& file = std::get<SubscriptionFile>(read);
    ASSERT_EQ(file.subscriptions.size(), 3U);
    EXPECT_EQ(file.subscriptions[1], (Subscription{"家族", "/home/u/family.ics"}));
    EXPECT_EQ(std::get<SubscriptionFile>(read_subscriptions(written(file))).subscriptions, file.subscriptions);
    EXPECT_EQ(find_subscription(file, "webcal://example.com/a.ics"), 0U);
    EXPECT_EQ(find_subscription(file, "家族"), 1U);
    EXPECT_EQ(unused_name(file, "仕事"), "仕事 (2)");
    const std::pair<std::string, std::string> damaged[] = {
        {"仕事 https://example.com/a.ics\n", "1 行目: 名前とアドレスを一つのタブで区切ってください"},
        {"#\n\thttps://example.com/a.ics\n", "2 行目: 名前が空か、使えない文字を含んでいます"},
        {"a\tb\tc\n", "1 行目: 名前とアドレスを一つのタブで区切ってください"},
        {"a\t\t/x.ics\n", "1 行目: 名前とアドレスを一つのタブで区切ってください"},
        {"a\thttp://example.com/a.ics\n", "1 行目: アドレスが https://… でも絶対パスでもありません"},
        {"a\trelative.ics\n", "1 行目: ファイルは絶対パスで書いてください"},
        {"a\t/x.ics\nb\t/x.ics\n", "2 行目: 同じ名前かアドレスがすでにあります"},
    };
    for (const auto& [text, said] : damaged) EXPECT_EQ(std::get<std::string>(read_subscriptions(text)), said) << text;
}

TEST(OneLine, KeepsOneLineOfValidText) {
    EXPECT_EQ(one_line(nullptr), "");
    EXPECT_EQ(one_line("  会議\r\n\t室  A "), "会議 室 A");
    // Four bytes (a name's 𠮷), and the lowest character of three.
    EXPECT_EQ(one_line("𠮷野家 \xE0\xA0\x80"), "𠮷野家 \xE0\xA0\x80");
    EXPECT_EQ(one_line("\xC0\xAF\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    const std::string long_title(300, 'a');
    EXPECT_EQ(one_line(long_title.c_str()), std::string(max_line_characters, 'a') + "…");
}

}  // namespace
}  // namespace korinde::calendars
