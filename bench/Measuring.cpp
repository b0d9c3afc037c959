#include "Measuring.h"

#include "basekit/Diagnostics.h"
#include "basekit/HostLog.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

double CTimings::MedianMs() const
{
    std::vector<double> vecSorted = m_vecMilliseconds;
    std::ranges::sort(vecSorted);
    return vecSorted.at(vecSorted.size() / 2);
}

void ReportFigure(std::string_view what, double figure, double limit, std::string_view unit, std::string_view detail)
{
    std::cout << "row|" << what << '|' << figure << '|' << limit << '|' << unit << '|' << detail << std::endl;
}

void ReportRatio(std::string_view what, const CTimings& measured, const CTimings& yardstick, double limit)
{
    std::ostringstream detail;
    detail << std::fixed << std::setprecision(2) << measured.MedianMs() << " ms against " << yardstick.MedianMs()
           << " ms";
    ReportFigure(what, measured.MedianMs() / yardstick.MedianMs(), limit, "x", detail.str());
}

void StopWatchingHost()
{
    Diagnostics::SetFailureRule(nullptr);
    HostLog::SetObserver(nullptr);
}
