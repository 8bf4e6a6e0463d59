#include "tests/core/system/machine.h"

#include "core/system/look_up.h"
#include "core/system/registry.h"

namespace ZURARADir::test {

bool RunsOnWine() {
    return LookUpFunction<const char*()>(L"ntdll.dll", "wine_get_version") != nullptr;
}

UniqueWindow CreateMessageWindow(WNDPROC procedure) {
    UniqueWindow window(
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    EXPECT_TRUE(window);
    SetWindowLongPtrW(window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    return window;
}

void Machine::SetUp() {
    if (!MachineIsDisposable()) {
        GTEST_SKIP() << "writes to the registry of the machine";
    }
}

UniqueKey Machine::CreateKey(HKEY root, const std::wstring& path, REGSAM view) {
    keys_.push_back({root, path, view});
    UniqueKey key;
    EXPECT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS | view, nullptr, platform::Out(key), nullptr),
              ERROR_SUCCESS);
    return key;
}

void Machine::SetText(HKEY root, const std::wstring& path, const std::wstring& name,
                      const std::wstring& text, DWORD type, REGSAM view) {
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(RegSetValueExW(CreateKey(root, path, view).get(), name.c_str(), 0, type,
                             reinterpret_cast<const BYTE*>(text.c_str()), size),
              ERROR_SUCCESS);
}

void Machine::DeleteKeys() {
    for (const auto& [root, path, view] : std::exchange(keys_, {})) {
        if (UniqueKey key; OpenKey(root, path, KEY_ALL_ACCESS | view, key) == ERROR_SUCCESS) {
            RegDeleteTreeW(key.get(), nullptr);
            RegDeleteKeyW(key.get(), L"");
        }
    }
}

}  // namespace ZURARADir::test
