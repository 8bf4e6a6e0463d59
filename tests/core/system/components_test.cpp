#include "core/system/components.h"

#include "tests/core/system/intercept.h"
#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

class Components : public Machine {
protected:
    void Register(const std::wstring& path, DWORD type = REG_SZ) {
        SetText(HKEY_LOCAL_MACHINE, kComponentKey, L"C_Test", path, type);
    }

    HRESULT Find(bool systemLanguage = false, LANGID language = 0) {
        path_ = token_ = L"stale";
        return GetComponentPath(L"C_Test", &path_, systemLanguage, language, &token_);
    }

    /// A real library, under a name that no process has loaded.
    std::wstring CopyLibraryTo(const wchar_t* name) {
        wchar_t system[MAX_PATH];
        GetSystemDirectoryW(system, MAX_PATH);
        std::filesystem::copy_file(std::filesystem::path(system) / "version.dll", PathOf(name));
        return PathOf(name);
    }

    std::wstring path_;
    std::wstring token_;
};

TEST_F(Components, APlainPathCountsOnlyWhenItIsTextAndExists) {
    EXPECT_EQ(GetComponentPath(L"", &path_, false, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(GetComponentPath(L"C_Test", nullptr, false, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(Find(), E_FAIL);

    const std::wstring file = PathOf(L"plain.dll");
    Register(file, REG_EXPAND_SZ);
    EXPECT_EQ(Find(), E_FAIL);
    EXPECT_EQ(path_, L"");

    WriteBytes(file, "");
    EXPECT_EQ(Find(), S_OK);
    EXPECT_EQ(path_, file);
    EXPECT_EQ(token_, L"");

    Register(file, REG_MULTI_SZ);
    EXPECT_EQ(Find(), E_FAIL);

    // With no terminator behind it, Windows has none to add.
    RegSetValueExW(CreateKey(HKEY_LOCAL_MACHINE, kComponentKey).get(), L"C_Test", 0, REG_SZ,
                   reinterpret_cast<const BYTE*>((file + L"x").c_str()),
                   static_cast<DWORD>(file.size() * sizeof(wchar_t)));
    EXPECT_EQ(Find(), E_FAIL);
}

TEST_F(Components, TheLanguageIsTheGivenOneOrTheSystemsOrTheUsers) {
    const auto system = INTERCEPT(GetSystemDefaultUILanguage, [] { return LANGID{0x040C}; });
    const auto user = INTERCEPT(GetUserDefaultUILanguage, [] { return LANGID{0x0410}; });
    Register(PathOf(L"%S.dll"));
    EXPECT_EQ(Find(), E_FAIL);
    for (const char* file : {"FR.dll", "IT.dll", "GR.dll"}) {
        WriteBytes(Folder() / file, "");
    }

    EXPECT_EQ(Find(true, 0x0407), S_OK);
    EXPECT_EQ(path_, PathOf(L"GR.dll"));
    EXPECT_EQ(Find(true), S_OK);
    EXPECT_EQ(token_, L"FR");
    EXPECT_EQ(Find(false), S_OK);
    EXPECT_EQ(token_, L"IT");
}

TEST_F(Components, ALanguageLibraryIsLoadedAsDataOnly) {
    UniqueModule module;
    EXPECT_EQ(LoadLanguageResourceDll(L"C_Test", nullptr, false, 0), E_INVALIDARG);
    EXPECT_EQ(LoadLanguageResourceDll(L"C_Test", &module, false, 0), E_FAIL);

    Register(PathOf(L"res%s.dll"));
    CopyLibraryTo(L"resGR.dll");
    ASSERT_EQ(LoadLanguageResourceDll(L"C_Test", &module, false, 0x0407), S_OK);
    EXPECT_TRUE(FindResourceW(module.get(), MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION));
    EXPECT_FALSE(GetModuleHandleW(L"resGR.dll"));

    WriteBytes(Folder() / "resFR.dll", "no library");
    EXPECT_GT(LoadLanguageResourceDll(L"C_Test", &module, false, 0x040C), 0);
    EXPECT_FALSE(module);
}

TEST_F(Components, TheArchiveLibraryIsLoadedFromTheRecordedPath) {
    UniqueModule module;
    const auto loadFrom = [&](const std::wstring& path) {
        SetText(HKEY_LOCAL_MACHINE, kProductKey, L"C_QORRVArc", path);
        return LoadArchiveLibrary(&module);
    };
    EXPECT_EQ(LoadArchiveLibrary(nullptr), Code(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(LoadArchiveLibrary(&module), Code(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(loadFrom(L""), platform::kFail);
    EXPECT_EQ(loadFrom(PathOf(L"missing.dll")), Code(ERROR_MOD_NOT_FOUND));

    ASSERT_EQ(loadFrom(CopyLibraryTo(L"archive.dll")), platform::kErrorSuccess);
    EXPECT_EQ(GetModuleHandleW(L"archive.dll"), module.get());
    EXPECT_EQ(FreeLibraryChecked(module.release()), platform::kErrorSuccess);
    EXPECT_FALSE(GetModuleHandleW(L"archive.dll"));
    EXPECT_EQ(FreeLibraryChecked(nullptr), Code(ERROR_INVALID_PARAMETER));
}

}  // namespace
}  // namespace ZURARADir::test
