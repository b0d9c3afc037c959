#pragma once

#include <basekit/Api.h>

#include <functional>
#include <memory>
#include <mutex>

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
        const std::lock_guard lock(m_spAnchor->mutex);
        m_spAnchor->pOwner = nullptr;
    }

    ZKTask NewTask(void (Owner::*pfnBody)()) const
    {
        return [spAnchor = m_spAnchor, pfnBody] {
            const std::lock_guard lock(spAnchor->mutex);
            if (spAnchor->pOwner)
                (spAnchor->pOwner->*pfnBody)();
        };
    }

private:
    struct Anchor
    {
        std::recursive_mutex mutex;
        Owner* pOwner = nullptr;
    };

    const std::shared_ptr<Anchor> m_spAnchor = std::make_shared<Anchor>();
};
