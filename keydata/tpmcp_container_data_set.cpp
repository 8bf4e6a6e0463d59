#include "keydata/tpmcp_container_data_set.h"

#include "core/fields.h"

namespace ZURARADir {
namespace {

/// The first key with the identifier, which is a number however it is spelled.
TPMCspKeyType FindKey(const TPMCspContainerType& container, std::uint32_t id) {
    for (const TPMCspKeyType& key : container.KeyMember()) {
        if (key.HasId() && key.GetId() == id) {
            return key;
        }
    }
    return {};
}

}  // namespace

ARC_RESULT CRVXmlTpmcpContainerDataSet::SetName(const std::wstring& name) {
    return SetText(Root().NameMember(), name);
}

ARC_RESULT CRVXmlTpmcpContainerDataSet::GetName(std::wstring& name) const {
    return GetText(Root().NameMember(), name, ARC_E_ELEMENT_MISSING);
}

ARC_RESULT CRVXmlTpmcpContainerDataSet::AddKey(std::uint32_t id, std::uint32_t flags,
                                               const std::wstring& uuid, bool imported) {
    return Guarded([&] {
        RequireNonEmpty(uuid);
        Require(!FindKey(Root(), id), ARC_E_ALREADY_EXISTS);
        const TPMCspKeyType key = Root().KeyMember().New();
        key.SetId(id);
        key.AppendFlags().SetValue(flags);
        key.AppendUUID().SetValue(uuid);
        key.AppendImported().SetValue(imported);
        Check(StampModified(key.KPropertiesMember()));
        Root().KeyMember().Append(key);
    });
}

ARC_RESULT CRVXmlTpmcpContainerDataSet::LookupKey(std::uint32_t id, std::uint32_t& flags,
                                                  std::wstring& uuid, bool& imported) const {
    flags = 0;
    uuid.clear();
    imported = false;
    return Guarded([&] {
        const TPMCspKeyType key = Required(FindKey(Root(), id), ARC_E_NOT_FOUND);
        flags = Low32(Required(key.GetFlags(), ARC_E_ELEMENT_MISSING).GetValue());
        uuid = Required(key.GetUUID(), ARC_E_ELEMENT_MISSING).GetValue();
        imported = key.HasImported() && key.GetImported().GetValue();
    });
}

}  // namespace ZURARADir
