// The server time answer: its form, and the day-by-day growth of the date integer the game
// makes of it by joining the three date fields.
#include "server/lib/ServerTime.h"
#include "server/GameListReader.h"
#include "server/LoopbackServer.h"
#include "server/lib/Endpoints.h"

#include <ctime>
#include <gtest/gtest.h>
#include <regex>

namespace {

using server_test::LoopbackServer;
using server_test::SplitAt;

// What the game computes from the date part: the three fields joined, read as an integer.
int64_t GameDateInteger(const std::string& answer) {
    std::vector<std::string> dateFields = SplitAt(SplitAt(answer, '/')[0], '-');
    return std::stoll(dateFields[0] + dateFields[1] + dateFields[2]);
}

std::chrono::system_clock::time_point LocalNoon(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12; // noon: a day later is the next date even across a daylight-saving change
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(ServerTime, AnswersDateSlashTimeAsPlainText) {
    LoopbackServer server;
    auto before = server::FormatServerTime(std::chrono::system_clock::now());
    auto response = server.Connect()->Get(std::string(server::kServerTimePath));
    auto after = server::FormatServerTime(std::chrono::system_clock::now());
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_TRUE(response->get_header_value("Content-Type").starts_with("text/plain"));
    EXPECT_TRUE(
        std::regex_match(response->body, std::regex(R"(\d{4}-\d{2}-\d{2}/\d{2}:\d{2}:\d{2})")))
        << response->body;
    // The machine's local time; the answer falls between the two readings around it.
    EXPECT_LE(before, response->body);
    EXPECT_LE(response->body, after);
}

TEST(ServerTime, DateIntegerGrowsFromDayToDay) {
    const int days[][3] = {{2024, 1, 9},   {2024, 1, 31}, {2024, 2, 28}, {2024, 2, 29},
                           {2023, 12, 31}, {2024, 9, 30}, {2025, 3, 20}};
    for (const auto& day : days) {
        auto noon = LocalNoon(day[0], day[1], day[2]);
        int64_t today = GameDateInteger(server::FormatServerTime(noon));
        int64_t tomorrow = GameDateInteger(server::FormatServerTime(noon + std::chrono::hours(24)));
        EXPECT_LT(today, tomorrow) << day[0] << "-" << day[1] << "-" << day[2];
    }
    EXPECT_EQ(server::FormatServerTime(LocalNoon(2024, 3, 5)), "2024-03-05/12:00:00");
}

TEST(ServerTime, RefusesZonesThatAreNotInstalled) {
    for (const char* zone : {"", "Nowhere/Special", "../../etc/passwd", "/etc/localtime",
                             "Asia/Tehran;rm", "Europe/../../../etc/hostname"})
        EXPECT_FALSE(server::UseTimeZone(zone)) << zone;
}

} // namespace
