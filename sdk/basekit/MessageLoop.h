#pragma once

#include <basekit/Api.h>

#include <windows.h>

#include <functional>
#include <memory>

using ZKTask = std::function<void()>;

// Runs tasks on one thread, in the order they were posted from any thread.
class CZKMessageLoop
{
public:
    virtual void PostTask(ZKTask task) = 0;

protected:
    ~CZKMessageLoop() = default;
};

namespace Util::Misc
{
BASEKIT_API CZKMessageLoop& GetMainThreadLoop();
BASEKIT_API CZKMessageLoop& GetLogicThreadLoop();
} // namespace Util::Misc

// A member that makes tasks of its owner's member functions. Once it is gone they do nothing; one that is running on
// another thread at that moment is waited for.
template <class Owner>
class OwnerTaskFactory
{
public:
    explicit OwnerTaskFactory(Owner* pOwner) { m_spAnchor->pOwner = pOwner; }
    OwnerTaskFactory(const OwnerTaskFactory&) = delete;
    OwnerTaskFactory& operator=(const OwnerTaskFactory&) = delete;

    ~OwnerTaskFactory()
    {
        const CEntered entered(m_spAnchor->section);
        m_spAnchor->pOwner = nullptr;
    }

    ZKTask NewTask(void (Owner::*pfnBody)()) const
    {
        return [spAnchor = m_spAnchor, pfnBody] {
            const CEntered entered(spAnchor->section);
            if (spAnchor->pOwner)
                (spAnchor->pOwner->*pfnBody)();
        };
    }

private:
    // Windows' own lock, because the plug-in is built without a thread library. A task that ends its owner enters it a
    // second time, which a critical section allows.
    struct Anchor
    {
        Anchor() { InitializeCriticalSection(&section); }
        Anchor(const Anchor&) = delete;
        Anchor& operator=(const Anchor&) = delete;
        ~Anchor() { DeleteCriticalSection(&section); }

        CRITICAL_SECTION section;
        Owner* pOwner = nullptr;
    };

    class CEntered
    {
    public:
        explicit CEntered(CRITICAL_SECTION& section) : m_section(section) { EnterCriticalSection(&m_section); }
        CEntered(const CEntered&) = delete;
        CEntered& operator=(const CEntered&) = delete;
        ~CEntered() { LeaveCriticalSection(&m_section); }

    private:
        CRITICAL_SECTION& m_section;
    };

    const std::shared_ptr<Anchor> m_spAnchor = std::make_shared<Anchor>();
};
