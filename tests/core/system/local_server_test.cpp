#include "core/system/local_server.h"

#include <gmock/gmock.h>
#include <objbase.h>

#include "tests/core/system/intercept.h"

namespace ZURARADir::test {
namespace {

constexpr CLSID kClass = {0x5D0B7C1E, 0x3A52, 0x4E77, {0x9B, 0x10, 0x6C, 0x2F, 0x8E, 0, 0, 1}};

/// A class object that hands out itself. It is no proxy, so it has no security to set.
class Factory : public IClassFactory {
public:
    HRESULT WINAPI QueryInterface(const IID& id, void** object) override {
        *object = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI CreateInstance(IUnknown*, const IID& id, void** object) override {
        return QueryInterface(id, object);
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }
};

TEST(LocalServer, AnObjectIsHandedOutAndSecured) {
    void* object = nullptr;
    EXPECT_EQ(CreateLocalServerInstance(kClass, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);

    Factory factory;
    DWORD registration = 0;
    ASSERT_EQ(CoRegisterClassObject(kClass, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                    &registration),
              S_OK);
    EXPECT_EQ(CreateLocalServerInstance(kClass, IID_IUnknown, &object), E_NOINTERFACE);
    EXPECT_EQ(object, &factory);

    const auto secure = INTERCEPT(CoSetProxyBlanket, [&](auto... arguments) {
        EXPECT_THAT(std::tie(arguments...),
                    testing::FieldsAre(&factory, 0xFFFFFFFF, 0xFFFFFFFF, COLE_DEFAULT_PRINCIPAL, 6,
                                       3, nullptr, 0x40));
        return S_FALSE;
    });
    EXPECT_EQ(CreateLocalServerInstance(kClass, IID_IUnknown, &object), S_OK);
    CoRevokeClassObject(registration);
}

}  // namespace
}  // namespace ZURARADir::test
