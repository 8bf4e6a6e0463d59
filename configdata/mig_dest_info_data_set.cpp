#include "configdata/mig_dest_info_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlMigDestInfoDataSet::SetDestPublicKey(const std::uint8_t* data,
                                                      std::uint32_t length,
                                                      const std::wstring& uuid) {
    return Guarded([&] {
        RequireNonEmpty(uuid);
        const DigestedValue value(data, length);
        Root().SetUUID(uuid);
        StoreBinaryData(value, Root());
    });
}

ARC_RESULT CRVXmlMigDestInfoDataSet::GetDestPublicKey(std::uint8_t*& data, std::uint32_t& length,
                                                      std::wstring& uuid) const {
    const BlobOutput output(data, length);
    uuid.clear();
    return Guarded([&] {
        Check(HasDestPublicKey());
        const Bytes key = ReadVerified(Root());
        std::wstring storedUuid = Root().GetUUID();
        output.Give(key);
        uuid = std::move(storedUuid);
    });
}

ARC_RESULT CRVXmlMigDestInfoDataSet::HasDestPublicKey() const {
    return HasField(Root().BinaryDataMember());
}

ARC_RESULT CRVXmlMigDestInfoDataSet::RemoveDestPublicKey() {
    return Guarded([&] {
        Check(RemoveValueOf(Root()));
        Root().RemoveUUID();
    });
}

}  // namespace ZURARADir
