/*
 * Checks the sentence that Parse() returns for each faulty command line; an empty one means that
 * the arguments are fine.
 */
#include "client/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, SaysWhatIsWrong)
{
    // An option is never taken as another's value, and a missing value is reported before missing
    // options.
    const std::pair<std::vector<CZKStringW>, LPCWSTR> cases[] = {
        {{L"--user", L"7", L"--server", L"s", L"--data", L"d"}, L""},
        {{L"--help"}, L""},
        {{L"--user", L"7", L"--data", L"d"}, L"--server is missing."},
        {{L"--user", L"alice", L"--server", L"s", L"--data", L"d"}, L"alice is not a user's number."},
        {{L"--user", L"--data", L"d"}, L"--user needs a value."},
        {{L"--data"}, L"--data needs a value."},
        {{L"--usr", L"7"}, L"There is no option --usr."},
    };
    for (const auto& [vecArguments, pszProblem] : cases)
        EXPECT_STREQ(CommandLine().Parse(vecArguments), pszProblem);
}
