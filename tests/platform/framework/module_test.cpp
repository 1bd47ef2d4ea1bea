/*
 * Builds small resource modules on disk and checks the order in which resources are looked up
 * across them. MakeModule copies a DLL, replaces its resources and loads it as data; a
 * CDynLinkLibrary then puts it into the search chain for as long as it lives. The resource handle
 * is global state shared by the tests, so the fixture resets it after each one.
 */
#include "framework/module.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/string.h"
#include "support/temp_folder.h"

namespace {

// The first ID of a block of sixteen strings that the test program does not use.
constexpr UINT kId = 0x7F00;

class ResourceChain : public testing::Test {
protected:
    // Runs before the members are destroyed, so the global handle never points to a module that
    // m_modules has already freed.
    void TearDown() override { AfxSetResourceHandle(nullptr); }

    // Makes a module with strings of the block at kId, and with its name as raw data under that ID.
    AFX_EXTENSION_MODULE MakeModule(std::string name, std::map<UINT, std::wstring> strings) {
        // A string resource holds sixteen strings, each as its length followed by its characters
        // without a terminator. IDs missing from the map become empty strings of length zero.
        std::wstring block;
        for (UINT id = kId; id < kId + 16; ++id)
            block += static_cast<wchar_t>(strings[id].size()) + strings[id];

        // Any small DLL will do as a carrier.
        char carrier[MAX_PATH] = {};
        GetModuleFileName(GetModuleHandle("libwinpthread-1.dll"), carrier, MAX_PATH);
        const CString path = m_folder.PathOf((name + ".dll").c_str());
        EXPECT_TRUE(CopyFile(carrier, path, TRUE));
        // TRUE drops the carrier's own resources, so none of them can be found by the tests.
        const HANDLE update = BeginUpdateResource(path, TRUE);
        // Blocks are numbered from one: 0x7F00 / 16 + 1 = 0x7F1.
        UpdateResource(update, RT_STRING, MAKEINTRESOURCE(kId / 16 + 1), 0, block.data(),
                       static_cast<DWORD>(block.size() * sizeof(wchar_t)));
        UpdateResource(update, RT_RCDATA, MAKEINTRESOURCE(kId), 0, name.data(),
                       static_cast<DWORD>(name.size()));
        EXPECT_TRUE(EndUpdateResource(update, FALSE));

        AFX_EXTENSION_MODULE extension;
        // Loaded as a data file, the copy gives access to its resources without running any code.
        m_modules.emplace_back(LoadLibraryEx(path, nullptr, LOAD_LIBRARY_AS_DATAFILE));
        EXPECT_TRUE(AfxInitExtensionModule(extension, m_modules.back()));
        return extension;
    }

    static std::string FirstInChain() {
        const std::span<const BYTE> name = LoadResourceBytes(kId, RT_RCDATA);
        return {name.begin(), name.end()};
    }

private:
    // The folder comes before the modules, so it is destroyed after them; a file that is still
    // mapped could not be deleted.
    TempFolder m_folder;
    std::vector<UniqueHandle<HMODULE, CloseWith<FreeLibrary>>> m_modules;
};

TEST_F(ResourceChain, SearchesTheHostThenNewerLibrariesThenSystemOnes) {
    std::optional<CDynLinkLibrary> older(MakeModule("older", {}));
    std::optional<CDynLinkLibrary> newer(MakeModule("newer", {}));
    // Made last but marked as a system library, it still has to come after the ordinary ones.
    std::optional<CDynLinkLibrary> system(std::in_place, MakeModule("system", {}), TRUE);
    AfxSetResourceHandle(MakeModule("host", {}).hResource);

    EXPECT_EQ(FirstInChain(), "host");
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(FirstInChain(), "newer");
    newer.reset();
    EXPECT_EQ(FirstInChain(), "older");
    older.reset();
    EXPECT_EQ(FirstInChain(), "system");
    system.reset();
    EXPECT_EQ(FirstInChain(), "");
    // When nothing in the chain has the resource, the answer is the program's own module and not
    // null.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(kId), RT_RCDATA), GetModuleHandle(nullptr));
}

TEST_F(ResourceChain, FindsAStringWhoseBlockAnEarlierModuleShares) {
    // Both modules have the same block. The host's holds an empty entry for kId + 1, so finding
    // the block is not enough: the search must go on to the library.
    AfxSetResourceHandle(MakeModule("host", {{kId, L"Caf\u00E9 %s"}}).hResource);
    const CDynLinkLibrary library(
        MakeModule("library", {{kId, L"hidden"}, {kId + 1, std::wstring(3000, 'x')}}));

    EXPECT_EQ(FormatResourceString(kId, "noir"), "Caf\xE9 noir");
    CString text;
    EXPECT_TRUE(text.LoadString(kId + 1));
    EXPECT_EQ(text, CString('x', 3000));
    // The text still holds 3000 characters here, and a failed load must clear it.
    EXPECT_FALSE(text.LoadString(kId + 2));
    EXPECT_EQ(text, "");
}

}  // namespace
