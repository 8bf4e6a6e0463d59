#include "core/system/local_server.h"

#include <objbase.h>

#include "core/system/results.h"

namespace ZURARADir {

HRESULT CreateLocalServerInstance(const CLSID& classId, const IID& interfaceId, void** object) {
    return CatchAsHResult([&] {
        HRESULT result =
            CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, interfaceId, object);
        if (SUCCEEDED(result)) {
            result = CoSetProxyBlanket(static_cast<IUnknown*>(*object), RPC_C_AUTHN_DEFAULT,
                                       RPC_C_AUTHZ_DEFAULT, COLE_DEFAULT_PRINCIPAL,
                                       RPC_C_AUTHN_LEVEL_PKT_PRIVACY, RPC_C_IMP_LEVEL_IMPERSONATE,
                                       nullptr, EOAC_DYNAMIC_CLOAKING);
        }
        return FAILED(result) ? result : S_OK;
    });
}

}  // namespace ZURARADir
