/*
 * Runs registration scripts against the current user's registry and looks at the keys and values
 * they leave. A script is read with its replacements, then mvRegister writes its keys and
 * mvUnregister takes them away again. Each test creates a PrivateRegistry before it touches a key.
 */
#include "platform/com/RegistrarScript.h"

#include "platform/com/ComError.h"
#include "tests/support/PrivateRegistry.h"

#include <gtest/gtest.h>

namespace
{
// A failed open leaves key null, and UniqueKey closes a key that was opened.
bool gbKeyExists(const wchar_t* path)
{
    HKEY key = nullptr;
    RegOpenKeyW(HKEY_CURRENT_USER, path, &key);
    return UniqueKey(key) != nullptr;
}
} // namespace

TEST(RegistrarScript, WritesQuotedTextsAndReplacementsAsTheyAre)
{
    const PrivateRegistry registry;
    // The path contains a quote, braces and %MODULE% itself. They have meaning in a script, but
    // inside a replacement they must arrive unchanged.
    const std::wstring path = LR"(C:\O'Neill { 100%MODULE% }\Add-in.dll)";
    // Within quotes a doubled quote stands for one, so 'it''s' is stored as it's.
    RegistrarScript(L"HKCU { 'Two words' = s 'it''s' { val Path = s '<%MODULE%>' val Empty = s '' } }",
                    {{L"MODULE", path}})
        .mvRegister();

    EXPECT_EQ(goGetRegistryText(HKEY_CURRENT_USER, L"Two words", nullptr), L"it's");
    EXPECT_EQ(goGetRegistryText(HKEY_CURRENT_USER, L"Two words", L"Path"), L"<" + path + L">");
    EXPECT_EQ(goGetRegistryText(HKEY_CURRENT_USER, L"Two words", L"Empty"), L"");
}

TEST(RegistrarScript, RemovesWhatIsItsOwnAndNothingElse)
{
    const PrivateRegistry registry;
    // Three kinds of key are compared: Root survives unregistering, Whole is emptied at
    // registration and removed with all it contains, and the unmarked ones go unless someone
    // else's key is in them.
    const RegistrarScript script(
        L"HKCU { NoRemove Root { ForceRemove Whole { Ours } Plain { Ours } } Shared { Ours } }", {});
    // Both keys are there before registration: Stale must vanish with the old contents of Whole,
    // while Theirs must outlast everything.
    gvSetRegistryText(HKEY_CURRENT_USER, LR"(Root\Whole\Stale)", nullptr, L"");
    gvSetRegistryText(HKEY_CURRENT_USER, LR"(Shared\Theirs)", nullptr, L"");

    script.mvRegister();
    EXPECT_TRUE(gbKeyExists(LR"(Root\Whole\Ours)"));
    EXPECT_FALSE(gbKeyExists(LR"(Root\Whole\Stale)"));

    // A key added after registration does not save Whole from removal.
    gvSetRegistryText(HKEY_CURRENT_USER, LR"(Root\Whole\Added)", nullptr, L"");
    script.mvUnregister();
    for (const wchar_t* path : {LR"(Root\Whole)", LR"(Root\Plain)", LR"(Shared\Ours)"})
        EXPECT_FALSE(gbKeyExists(path)) << path;
    for (const wchar_t* path : {L"Root", LR"(Shared\Theirs)"})
        EXPECT_TRUE(gbKeyExists(path)) << path;

    // Unregistering again finds most keys gone, which is no error.
    EXPECT_NO_THROW(script.mvUnregister());
}

TEST(RegistrarScript, AFaultyScriptWritesNothing)
{
    const PrivateRegistry registry;
    // Several of these scripts begin with a valid Key and go wrong only later, so finding no Key
    // afterwards shows that nothing is written before the whole script has been read.
    for (const wchar_t* script : {L"", L"HKXX { Key }", L"HKCU { Key", L"HKCU { Key } }", L"HKCU { Key = s 'open }",
                                  L"HKCU { Key = d '1' }", L"HKCU { Key { val Name } }", L"HKCU { Key = s '%OTHER%' }",
                                  L"HKCU { Key = s '5%' }", L"HKCU { Key { ForceRemove '' } }"})
    {
        EXPECT_EQ(glGuard([&] { RegistrarScript(script, {}).mvRegister(); }), E_INVALIDARG) << script;
        EXPECT_FALSE(gbKeyExists(L"Key")) << script;
    }
}
