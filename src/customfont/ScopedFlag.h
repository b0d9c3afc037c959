#pragma once

#include <utility>

// Raises a flag for as long as it lives.
class CScopedFlag
{
public:
    explicit CScopedFlag(bool& bFlag) : m_bFlag(bFlag), m_bBefore(std::exchange(bFlag, true)) {}
    CScopedFlag(const CScopedFlag&) = delete;
    CScopedFlag& operator=(const CScopedFlag&) = delete;
    ~CScopedFlag() { m_bFlag = m_bBefore; }

private:
    bool& m_bFlag;
    const bool m_bBefore;
};
