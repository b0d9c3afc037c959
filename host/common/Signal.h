#pragma once

#include <functional>
#include <memory>
#include <vector>

// Keeps a function connected to a CSignal for as long as it lives.
using Connection = std::shared_ptr<void>;

// Calls the connected functions in order. They may connect and disconnect meanwhile.
template <class... Args>
class CSignal
{
public:
    [[nodiscard]] Connection Connect(std::function<void(Args...)> function)
    {
        std::erase_if(m_vecSlots, [](const auto& wpSlot) { return wpSlot.expired(); });
        const auto spSlot = std::make_shared<Slot>(std::move(function));
        m_vecSlots.push_back(spSlot);
        return spSlot;
    }

    void Raise(Args... args) const
    {
        for (const std::weak_ptr<Slot>& wpSlot : std::vector(m_vecSlots))
        {
            if (const auto spSlot = wpSlot.lock())
                (*spSlot)(args...);
        }
    }

private:
    using Slot = std::function<void(Args...)>;

    std::vector<std::weak_ptr<Slot>> m_vecSlots;
};
