#pragma once

#include <map>
#include <string>
#include <vector>

// How many bitmaps, brushes, fonts, pens and memory device contexts the process holds at one moment. Windows' device
// contexts and their regions are left out: the system keeps a changing number of them in a cache.
class CGdiCensus
{
public:
    CGdiCensus();

    // One line for each kind of which there are more now: "font x 2".
    std::vector<std::string> GetGrowth() const;

private:
    std::map<std::string, int> m_mapCounts;
};
