#include "TestRegistry.h"

#include <com/RegistryScript.h>

#include <gmock/gmock.h>

namespace
{
constexpr std::wstring_view kScript = LR"(HKCR { NoRemove LumoTest {
    Plain = s '%Odd%' { val Name = s 'a %odd% b' Child }
    ForceRemove Whole = s new
} })";

class RegistryScript : public testing::Test
{
protected:
    RegistryScript() { m_script.AddReplacement(L"ODD", L"it's { 100% }"); }
    ~RegistryScript() override { RegDeleteTreeW(HKEY_CLASSES_ROOT, L"LumoTest"); }

    CRegistryScript m_script;
};
} // namespace

TEST_F(RegistryScript, WritesReplacementsAsTheyAreAndRemovesOnlyWhatIsItsOwn)
{
    ASSERT_EQ(m_script.Run(L"HKCR { LumoTest { Plain { Foreign } Whole { Stale } } }", TRUE), S_OK);

    ASSERT_EQ(m_script.Run(kScript, TRUE), S_OK);
    EXPECT_EQ(ReadClassesValue(L"LumoTest\\Plain"), L"it's { 100% }");
    EXPECT_EQ(ReadClassesValue(L"LumoTest\\Plain", L"Name"), L"a it's { 100% } b");
    EXPECT_EQ(ReadClassesValue(L"LumoTest\\Whole"), L"new");
    EXPECT_FALSE(HasClassesKey(L"LumoTest\\Whole\\Stale"));

    ASSERT_EQ(m_script.Run(kScript, FALSE), S_OK);
    EXPECT_FALSE(HasClassesKey(L"LumoTest\\Whole"));
    EXPECT_FALSE(HasClassesKey(L"LumoTest\\Plain\\Child"));
    EXPECT_TRUE(HasClassesKey(L"LumoTest\\Plain\\Foreign"));
    EXPECT_EQ(m_script.Run(kScript, FALSE), S_OK) << "what is gone already is no failure";
}

TEST_F(RegistryScript, AScriptThatDoesntParseWritesNothing)
{
    for (const LPCWSTR pszScript : {L"", L"HKLM { LumoTest }", L"HKCR { LumoTest", L"HKCR { LumoTest = d 5 }",
                                    L"HKCR { LumoTest { '%Unknown%' } }", L"HKCR { LumoTest { '%Odd' } }",
                                    L"HKCR { LumoTest { ForceRemove '' } }"})
    {
        EXPECT_HRESULT_FAILED(m_script.Run(pszScript, TRUE)) << pszScript;
        EXPECT_FALSE(HasClassesKey(L"LumoTest")) << pszScript;
    }
}
