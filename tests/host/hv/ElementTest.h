#pragma once

#include "SamplePictures.h"
#include "UiTest.h"
#include "hv/Layouts.h"

#include <basekit/Convert.h>

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kGreen = 0xFF00FF00;
constexpr ARGB kBlue = 0xFF0000FF;

// Builds frames from layouts that a test writes out itself, as the plug-in "test" would.
class ElementTest : public UiTest
{
protected:
    ElementTest()
    {
        Runtime::DefineAlias(L"testres:", DataFolder());
        WriteTestFile(L"testres:colors.gft", Bytes(kNineColorsPng));
        WriteTestFile(L"testres:blink.gif", Bytes(kBlinkingGif));
    }

    // The reference of the node "Main".
    CZKStringW WriteLayout(const std::string& nodes)
    {
        const CZKStringW strPath = L"testres:" + DWordToStr(++m_nFiles) + L".xml";
        WriteTestFile(strPath, "<Layouts>" + nodes + "</Layouts>");
        return strPath + L"|Main";
    }

    // The content is 200 x 100.
    CComPtr<CFrame> Show(const std::string& children, const std::string& attributes = "",
                         const std::string& styles = "")
    {
        const CZKStringW strLayout = WriteLayout(styles + "<Frame name='Main' width='200' height='100' " + attributes +
                                                 ">" + children + "</Frame>");
        const CComPtr<CFrame> spFrame = HV::CreateFromLayout(strLayout, nullptr, L"test")->Frame();
        spFrame->ShowPopup(nullptr, TRUE);
        return spFrame;
    }

    // A handler that adds the word to m_vecHeard.
    std::function<void()> Note(const std::string& word)
    {
        return [=, this] { m_vecHeard.push_back(word); };
    }

    std::vector<std::string> TakeHeard() { return std::exchange(m_vecHeard, {}); }

    std::vector<std::string> m_vecHeard;

private:
    DWORD m_nFiles = 0;
};
