#include "core/system/local_server.h"

#include <objbase.h>

#include "core/system/results.h"
#include "platform/win32/com_types.h"

namespace ZURARADir {

HRESULT CreateLocalServerInstance(const CLSID& classId, const IID& interfaceId, void** object) {
    return CatchAsHResult([&] {
        HRESULT result =
            CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, interfaceId, object);
        if (SUCCEEDED(result)) {
            result = platform::SecureProxy(static_cast<IUnknown*>(*object));
        }
        return FAILED(result) ? result : S_OK;
    });
}

}  // namespace ZURARADir
