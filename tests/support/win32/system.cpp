#include "tests/support/system.h"

#include <windows.h>

#include <objbase.h>

#include <cstdlib>
#include <system_error>

#include "platform/win32/handles.h"
#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::test {

using platform::Out;
using platform::UniqueHandle;

namespace {

void Check(BOOL succeeded, const char* call) {
    if (!succeeded) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
    }
}

}  // namespace

void PrepareProcess() {
    Check(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)), "CoInitializeEx");
}

void RedirectMachineInto(const std::filesystem::path&) {}

bool MachineIsDisposable() {
    return std::getenv("QORRVARC_TEST_DISPOSABLE_MACHINE") != nullptr;
}

struct ChildProcess::Handles {
    UniqueHandle process;
    UniqueHandle input;
    UniqueHandle output;
};

ChildProcess::ChildProcess(const Role& role, const Arguments& arguments)
    : handles_(std::make_unique<Handles>()) {
    char program[MAX_PATH];
    Check(GetModuleFileNameA(nullptr, program, MAX_PATH) != 0, "GetModuleFileNameA");
    std::string command = std::string("\"") + program + "\" --role " + role.name;
    for (const std::string& argument : arguments) {
        command += " \"" + argument + '"';
    }

    UniqueHandle input;
    UniqueHandle output;
    Check(CreatePipe(Out(input), Out(handles_->input), nullptr, 0), "CreatePipe");
    Check(CreatePipe(Out(handles_->output), Out(output), nullptr, 0), "CreatePipe");

    // The library's named objects are inheritable, and a child must not keep them alive.
    HANDLE inherited[] = {input.get(), output.get()};
    for (HANDLE handle : inherited) {
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<std::byte> list(size);
    STARTUPINFOEXA startup = {};
    startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list.data());
    Check(
        InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size) &&
            UpdateProcThreadAttribute(startup.lpAttributeList, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                      inherited, sizeof inherited, nullptr, nullptr),
        "UpdateProcThreadAttribute");
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input.get();
    startup.StartupInfo.hStdOutput = output.get();
    startup.StartupInfo.hStdError = output.get();

    PROCESS_INFORMATION created = {};
    Check(CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE,
                         EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr, &startup.StartupInfo,
                         &created),
          "CreateProcessA");
    CloseHandle(created.hThread);
    handles_->process.reset(created.hProcess);
}

ChildProcess::~ChildProcess() {
    Kill();
}

void ChildProcess::Send(const std::string& line) {
    const std::string bytes = line + '\n';
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(handles_->input.get(), bytes.data(), static_cast<DWORD>(bytes.size()),
                          &written, nullptr));
}

std::string ChildProcess::ReadOutput(std::chrono::milliseconds patience) {
    // An anonymous pipe cannot be waited on with a time limit, only looked at.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    DWORD count = 0;
    while (PeekNamedPipe(handles_->output.get(), nullptr, 0, nullptr, &count, nullptr) &&
           count == 0 && std::chrono::steady_clock::now() < deadline) {
        WaitForSingleObject(handles_->process.get(), 1);
    }
    std::string bytes(count, '\0');
    if (count != 0) {
        Check(ReadFile(handles_->output.get(), bytes.data(), count, &count, nullptr), "ReadFile");
    }
    return bytes.substr(0, count);
}

int ChildProcess::Wait() {
    DWORD code = 0;
    WaitForSingleObject(handles_->process.get(), INFINITE);
    GetExitCodeProcess(handles_->process.get(), &code);
    return static_cast<int>(code);
}

void ChildProcess::Kill() {
    TerminateProcess(handles_->process.get(), EXIT_FAILURE);
    Wait();
}

}  // namespace ZURARADir::test
