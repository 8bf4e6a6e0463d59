#include "tests/core/system/intercept.h"

#include <stdexcept>
#include <string>

namespace ZURARADir::test {
namespace {

template <class Type>
Type* InProgram(ULONGLONG offset) {
    return reinterpret_cast<Type*>(reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr)) + offset);
}

void** FindImport(const std::string& name) {
    const auto* headers = InProgram<IMAGE_NT_HEADERS>(InProgram<IMAGE_DOS_HEADER>(0)->e_lfanew);
    const auto& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (const auto* library = InProgram<IMAGE_IMPORT_DESCRIPTOR>(imports.VirtualAddress);
         library->Name != 0; ++library) {
        void** address = InProgram<void*>(library->FirstThunk);
        for (const auto* entry = InProgram<ULONGLONG>(library->OriginalFirstThunk); *entry != 0;
             ++entry, ++address) {
            if (!IMAGE_SNAP_BY_ORDINAL(*entry) &&
                name == reinterpret_cast<char*>(InProgram<IMAGE_IMPORT_BY_NAME>(*entry)->Name)) {
                return address;
            }
        }
    }
    throw std::logic_error("the program does not import " + name);
}

}  // namespace

void* RedirectImport(const char* name, void* function) {
    void** address = FindImport(name);
    DWORD protection = 0;
    VirtualProtect(address, sizeof *address, PAGE_READWRITE, &protection);
    void* previous = std::exchange(*address, function);
    VirtualProtect(address, sizeof *address, protection, &protection);
    return previous;
}

}  // namespace ZURARADir::test
