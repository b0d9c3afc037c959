#include "ComSink.h"

#include "Logging.h"

#include <basekit/Convert.h>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace
{
// "class CHVEventListenerHelper<class CAdornExt>", whatever the compiler itself calls the type.
CZKStringW GetClassText(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    CZKStringW strName = Util::Convert::Utf8ToWS(name ? name.get() : type.name());
    strName.Replace(L"<", L"<class ");
    return L"class " + strName;
}
} // namespace

void LogOwnerlessEvent(const std::type_info& owner, int nLine)
{
    LogWriteText(LOG_AT(nLine), kLogLevelError, kTagAssert,
                 L"ComSink使用不当:" + GetClassText(owner) + L"没有把ComSink从Source中移除");
}

HRESULT OfferSinks(REFGUID pointId, IUnknown** ppSink, HRESULT hrOtherwise, std::initializer_list<SinkOffer> offers)
{
    for (const SinkOffer& offer : offers)
    {
        if (offer.pointId == pointId)
            return CComPtr(offer.pSink).CopyTo(ppSink);
    }
    return hrOtherwise;
}
