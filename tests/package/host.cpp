#include <iostream>
#include <thread>

using Entry = bool();

#ifdef _WIN32
#include <objbase.h>

bool UsePlugIn() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const HMODULE module = LoadLibraryA("plug_in.module");
    return module && reinterpret_cast<Entry*>(GetProcAddress(module, "LeaveThingsOpen"))() &&
           FreeLibrary(module) && !GetModuleHandleA("QORRVArc.dll");
}
#else
#include <dlfcn.h>

bool UsePlugIn() {
    void* const module = dlopen("./plug_in.module", RTLD_NOW);
    return module && reinterpret_cast<Entry*>(dlsym(module, "LeaveThingsOpen"))() &&
           dlclose(module) == 0 && !dlopen("libQORRVArc.so.2", RTLD_NOW | RTLD_NOLOAD);
}
#endif

int main() {
    // The thread ends, with a file's lock in its hands, when the library is already gone.
    std::thread([] { std::cout << (UsePlugIn() ? "unloaded" : "failed") << '\n'; }).join();
}
