#include "AdornmentServices.h"

#include "BubbleTip.h"
#include "SkinPage.h"
#include "WebElement.h"
#include "client/services/DataTreeService.h"
#include "client/windows/WindowManager.h"
#include "common/Texts.h"
#include "hv/Classes.h"
#include "hv/Layouts.h"

void AddAdornmentServices(CWindowManager& windows)
{
    HV::DefineElement<CWebElement>(L"Web");
    HV::DefineElement<CBubbleTip>(L"BubbleTip");

    CPluginHost& host = windows.Host();
    host.AddService<IDataTreeService>(MakeObject<CDataTreeService>());

    const auto spSkins = MakeObject<CSkinService>(host);
    host.AddService<ISkinService>(spSkins);
    host.AddService<ISkinSettingService>(spSkins);
    spSkins->ApplySkin();

    windows.AddSettingPage({.strName = CSkinPage::kName,
                            .strText = HostText(L"Skin_Title"),
                            .strIcon = L"platformres:skins\\page.png",
                            .create = [&host, spSkins](CHostElement& site) {
                                return CElementRef(HV::Load<CSkinPage>(CSkinPage::kLayout, &site, host, spSkins));
                            }});
}
