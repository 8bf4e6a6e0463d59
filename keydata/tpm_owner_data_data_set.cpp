#include "keydata/tpm_owner_data_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlTpmOwnerDataDataSet::SetData(const std::wstring& version,
                                              const std::wstring& softwareAuthor,
                                              const std::wstring& creationDate,
                                              const std::wstring& creationUser,
                                              const std::wstring& machineName,
                                              std::uint32_t manufacturerId,
                                              const std::uint8_t* ownerAuth, std::uint32_t length) {
    return Guarded([&] {
        const ByteSpan value = RequireBlob(ownerAuth, length);
        RequireStorable(version, softwareAuthor, creationDate, creationUser, machineName);
        const xmlbind::DateTimeValue date(platform::ToUtf8(creationDate));

        const tpmOwnerDataType root = Root();
        root.SetVersion(version);
        root.SetSoftwareAuthor(softwareAuthor);
        root.SetCreationUser(creationUser);
        root.SetMachineName(machineName);
        root.SetCreationDate(date);
        root.GetOrAppendTpmInfo().SetManufacturerId(static_cast<std::int32_t>(manufacturerId));
        root.GetOrAppendOwnerAuth().SetValue(value);
    });
}

ARC_RESULT CRVXmlTpmOwnerDataDataSet::GetData(std::wstring& version, std::wstring& softwareAuthor,
                                              std::wstring& creationDate,
                                              std::wstring& creationUser, std::wstring& machineName,
                                              std::uint32_t& manufacturerId,
                                              std::unique_ptr<std::uint8_t[]>& ownerAuth,
                                              std::uint32_t& length) const {
    return Guarded([&] {
        const tpmOwnerDataType root = Root();
        Check(HasData());
        Require(root.HasVersion() && root.HasSoftwareAuthor() && root.HasCreationDate() &&
                    root.HasCreationUser() && root.HasMachineName() && root.HasTpmInfo() &&
                    root.GetTpmInfo().HasManufacturerId(),
                ARC_E_ELEMENT_MISSING);

        version = root.GetVersion();
        softwareAuthor = root.GetSoftwareAuthor();
        creationDate = platform::FromUtf8(root.GetCreationDate().Text());
        creationUser = root.GetCreationUser();
        machineName = root.GetMachineName();
        manufacturerId = static_cast<std::uint32_t>(root.GetTpmInfo().GetManufacturerId());
        const Bytes value = root.GetOwnerAuth().GetValue();
        ownerAuth = NewBuffer(value);
        length = LengthOf(value.size());
    });
}

ARC_RESULT CRVXmlTpmOwnerDataDataSet::HasData() const {
    return HasField(Root().OwnerAuthMember());
}

}  // namespace ZURARADir
