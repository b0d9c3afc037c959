#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// The durations of one piece of work over several rounds. Two that are compared take turns, so that a busy machine
// slows both alike.
class CTimings
{
public:
    void Time(auto work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        m_vecMilliseconds.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }

    double MedianMs() const;

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    std::vector<double> m_vecMilliseconds;
};

// Each prints a row for scripts/bench, which judges it.
void ReportFigure(std::string_view what, double figure, double limit, std::string_view unit = "",
                  std::string_view detail = "");
void ReportRatio(std::string_view what, const CTimings& measured, const CTimings& yardstick, double limit);

// The fixture asks its rules at every host call and keeps every log line. The client itself does neither.
void StopWatchingHost();
