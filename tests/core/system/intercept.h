#pragma once

#include <windows.h>

#include <functional>
#include <utility>

#include "core/system/look_up.h"

namespace ZURARADir::test {

/// Points the test program's import of that name at a function, and gives the one it had.
void* RedirectImport(const char* name, void* function);

/// While it lives, the test program's calls of a Windows function go to a stand-in. This is for
/// what no machine does on request, such as failing half-way through a tree.
///
///     const auto decrypt = INTERCEPT(DecryptFileW, [](const wchar_t*, DWORD) { return FALSE; });
#define INTERCEPT(function, ...) Intercept<decltype(function), __LINE__>(#function, __VA_ARGS__)

template <class Function, int Line>
class Intercept;

template <class Result, class... Arguments, int Line>
class Intercept<Result(Arguments...), Line> {
public:
    Intercept(const char* name, std::function<Result(Arguments...)> standIn)
        : name_(name), real_(RedirectImport(name, reinterpret_cast<void*>(&Call))) {
        standIn_ = std::move(standIn);
    }
    ~Intercept() { RedirectImport(name_, real_); }
    Intercept(const Intercept&) = delete;
    Intercept& operator=(const Intercept&) = delete;

private:
    static Result Call(Arguments... arguments) { return standIn_(arguments...); }

    static inline std::function<Result(Arguments...)> standIn_;
    const char* name_;
    void* real_;
};

/// The function of Windows itself, for a stand-in to pass a call on to.
#define REAL(library, function) LookUpFunction<decltype(function)>(library, #function)

/// For a stand-in: fails as a Windows function does.
inline BOOL FailWith(DWORD error) {
    SetLastError(error);
    return FALSE;
}

}  // namespace ZURARADir::test
