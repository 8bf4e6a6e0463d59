#include "keydata/tpmck_key_data_set.h"

#include "core/fields.h"
#include "keydata/pkcs11_attributes.h"

namespace ZURARADir {
namespace {

using Key = TPMCkKeyType;
using Info = TPMCkPublicKeyInfoType;
using Usage = TPMCkKeyUsageType;
using Export = TPMCkKeyExportType;

constexpr std::uint32_t kClassPublicKey = 2;
constexpr std::uint32_t kClassPrivateKey = 3;

constexpr Pkcs11Attribute kOfPublicKey[] = {
    {Cka::Private, Info::kPrivate, Key::kPublicKey},
    {Cka::Label, Info::kLabel, Key::kPublicKey},
    {Cka::Trusted, Info::kTrusted, Key::kPublicKey},
    {Cka::Subject, Info::kSubject, Key::kPublicKey},
    {Cka::Id, Info::kAttribID, Key::kPublicKey},
    {Cka::StartDate, Info::kStartDate, Key::kPublicKey},
    {Cka::EndDate, Info::kEndDate, Key::kPublicKey},
    {Cka::Encrypt, Usage::kEncrypt, Key::kUsage},
    {Cka::Wrap, Usage::kWrap, Key::kUsage},
    {Cka::Verify, Usage::kVerify, Key::kUsage},
    {Cka::Derive, Usage::kDerive, Key::kUsage},
    {Cka::Local, Key::kLocal},
};

constexpr Pkcs11Attribute kOfPrivateKey[] = {
    {Cka::Label, Info::kLabel, Key::kPrivateKey},
    {Cka::Subject, Info::kSubject, Key::kPrivateKey},
    {Cka::Id, Info::kAttribID, Key::kPrivateKey},
    {Cka::StartDate, Info::kStartDate, Key::kPrivateKey},
    {Cka::EndDate, Info::kEndDate, Key::kPrivateKey},
    {Cka::Decrypt, Usage::kDecrypt, Key::kUsage},
    {Cka::Unwrap, Usage::kUnwrap, Key::kUsage},
    {Cka::Sign, Usage::kSign, Key::kUsage},
    {Cka::Sensitive, Export::kSensitive, Key::kExport},
    {Cka::NeverExtractable, Export::kNeverExtractable, Key::kExport},
    {Cka::AlwaysSensitive, Export::kAlwaysSensitive, Key::kExport},
};

std::span<const Pkcs11Attribute> AttributesOf(std::uint32_t objectClass) {
    switch (objectClass) {
        case kClassPublicKey:
            return kOfPublicKey;
        case kClassPrivateKey:
            return kOfPrivateKey;
        default:
            return {};
    }
}

}  // namespace

ARC_RESULT CRVXmlTpmckKeyDataSet::SetId(const std::wstring& id) {
    return SetText(Root().IdMember(), id);
}

ARC_RESULT CRVXmlTpmckKeyDataSet::GetId(std::wstring& id) const {
    return GetText(Root().IdMember(), id);
}

ARC_RESULT CRVXmlTpmckKeyDataSet::SetTcpaKeyUUID(const std::wstring& uuid) {
    return SetText(Root().UUIDMember(), uuid);
}

ARC_RESULT CRVXmlTpmckKeyDataSet::GetTcpaKeyUUID(std::wstring& uuid) const {
    return GetText(Root().UUIDMember(), uuid);
}

ARC_RESULT CRVXmlTpmckKeyDataSet::SetKeyFlags(std::uint32_t flags) {
    return Guarded([&] { Root().GetOrAppendFlags().SetValue(flags); });
}

ARC_RESULT CRVXmlTpmckKeyDataSet::GetKeyFlags(std::uint32_t& flags) const {
    flags = 0;
    return Guarded([&] { flags = Low32(Required(Root().GetFlags(), ARC_E_NOT_FOUND).GetValue()); });
}

ARC_RESULT CRVXmlTpmckKeyDataSet::SetAttribute(std::uint32_t type, std::uint32_t objectClass,
                                               const std::uint8_t* data, std::uint32_t length) {
    return Pkcs11Attributes(Root(), AttributesOf(objectClass)).Set(type, data, length);
}

ARC_RESULT CRVXmlTpmckKeyDataSet::GetAttribute(std::uint32_t type, std::uint32_t objectClass,
                                               std::uint8_t*& data, std::uint32_t& length) const {
    return Pkcs11Attributes(Root(), AttributesOf(objectClass)).Get(type, data, length);
}

ARC_RESULT CRVXmlTpmckKeyDataSet::HasAttribute(std::uint32_t type,
                                               std::uint32_t objectClass) const {
    return Pkcs11Attributes(Root(), AttributesOf(objectClass)).Has(type);
}

ARC_RESULT CRVXmlTpmckKeyDataSet::RemoveAttribute(std::uint32_t type, std::uint32_t objectClass) {
    return Pkcs11Attributes(Root(), AttributesOf(objectClass)).Remove(type);
}

}  // namespace ZURARADir
