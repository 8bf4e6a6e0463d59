#include "keydata/tss_ps_key_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlTssPsKeyDataSet::SetUUID(const std::wstring& uuid) {
    return Stamped(SetText(Root().UUIDMember(), uuid));
}

ARC_RESULT CRVXmlTssPsKeyDataSet::GetUUID(std::wstring& uuid) const {
    return GetText(Root().UUIDMember(), uuid, ARC_E_ELEMENT_MISSING);
}

ARC_RESULT CRVXmlTssPsKeyDataSet::SetParentKeyInfo(const std::wstring& uuid,
                                                   const std::wstring& storageContext) {
    return Stamped(Guarded([&] {
        RequireNonEmpty(uuid, storageContext);
        RequireStorable(uuid, storageContext);
        Root().GetOrAppendParentUUID().SetValue(uuid);
        Root().GetOrAppendParentStorageContext().SetValue(storageContext);
    }));
}

ARC_RESULT CRVXmlTssPsKeyDataSet::GetParentKeyInfo(std::wstring& uuid,
                                                   std::wstring& storageContext) const {
    uuid.clear();
    storageContext.clear();
    return Guarded([&] {
        Require(Root().HasParentUUID() && Root().HasParentStorageContext(), ARC_E_ELEMENT_MISSING);
        uuid = Root().GetParentUUID().GetValue();
        storageContext = Root().GetParentStorageContext().GetValue();
    });
}

ARC_RESULT CRVXmlTssPsKeyDataSet::SetBinaryKeyData(std::uint32_t length, const std::uint8_t* data) {
    return Stamped(Guarded([&] {
        RequireNonEmpty(RequireBlob(data, length));
        StoreBinaryData({data, length}, Root().As<BaseBinaryDataType>());
    }));
}

ARC_RESULT CRVXmlTssPsKeyDataSet::GetBinaryKeyData(std::uint32_t& length, std::uint8_t*& data,
                                                   bool& verified) const {
    const BlobOutput output(data, length);
    verified = false;
    return Guarded([&] {
        Bytes blob;
        bool digestMatches = false;
        Check(ReadBinaryData(Root().As<BaseBinaryDataType>(), blob, digestMatches));
        output.Give(blob);
        // No setter stores an empty blob, so one that is empty has been damaged.
        verified = digestMatches && !blob.empty();
    });
}

ARC_RESULT CRVXmlTssPsKeyDataSet::GetKeyMigrationSecret(std::uint8_t*& data, std::uint32_t& length,
                                                        std::uint32_t& encSchema,
                                                        std::uint32_t& plainTextSize) const {
    // Unlike the features' secrets, this one fails alike whatever keeps it from being read.
    return GetEncrypted(Root().KeyMigrationSecretMember(), data, length, encSchema, plainTextSize,
                        ARC_E_FAILED);
}

ARC_RESULT CRVXmlTssPsKeyDataSet::SetKeyMigrationSecret(const std::uint8_t* data,
                                                        std::uint32_t length,
                                                        std::uint32_t encSchema,
                                                        std::uint32_t plainTextSize) {
    return Stamped(
        SetEncrypted(Root().KeyMigrationSecretMember(), data, length, encSchema, plainTextSize));
}

ARC_RESULT CRVXmlTssPsKeyDataSet::GetKeyBindData(std::uint32_t& length, std::uint8_t*& data) const {
    length = 0;
    data = nullptr;
    return Guarded([&] {
        const KPropertiesType properties = Required(Root().GetKProperties(), ARC_E_NOT_FOUND);
        const std::wstring text = Required(properties.SRKVerifyMember(), ARC_E_NOT_FOUND);
        Require(HexStringToBytes(text, &length, &data) == platform::kOk, ARC_E_FAILED);
    });
}

ARC_RESULT CRVXmlTssPsKeyDataSet::SetKeyBindData(std::uint32_t length, const std::uint8_t* data) {
    return Stamped(Guarded([&] {
        const KPropertiesType properties = Required(Root().GetKProperties(), ARC_E_NOT_FOUND);
        WriteBindingData(properties.SRKVerifyMember(), data, length);
    }));
}

ARC_RESULT CRVXmlTssPsKeyDataSet::GetModificationTime(std::wstring& time) const {
    return GetModified(Root().KPropertiesMember(), time);
}

}  // namespace ZURARADir
