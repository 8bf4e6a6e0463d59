#pragma once

#include "core/xml_archive.h"

namespace ZURARADir {

/// The probe with which the manager learns the kind of an existing file. It only reads, and has no
/// stores.
class CRVXmlUnknownArchive final : public CRVXmlArchive {
public:
    explicit CRVXmlUnknownArchive(TYPE_RV_ARCHIVE type);

    ARC_RESULT Open(const std::wstring& path, std::uint32_t desiredAccess,
                    std::uint32_t creationDisposition) override;
    std::wstring GetVersion() override { return version_; }
    using CRVXmlArchive::GetVersion;

    /// The kind that the loaded file records, which may be none that exists.
    TYPE_RV_ARCHIVE DetectArchiveType() const;

private:
    std::vector<std::wstring> GetFileExtensions() const override { return {L".xml", L".tpm"}; }
    ARC_RESULT GetStoreImpl(StorePtr&, const StoreRequest&) override { return ARC_E_FAILED; }
    ARC_RESULT LookupStoreImpl(const CRVStore2&) override { return ARC_E_FAILED; }
    ARC_RESULT WriteStoreImpl(const CRVStore2&) override { return ARC_E_FAILED; }
    ARC_RESULT RemoveStoreImpl(const CRVStore2&) override { return ARC_E_FAILED; }
    ARC_RESULT EnumStoresImpl(StoreList&) override { return ARC_E_FAILED; }
    void SyncDocument() override {}
};

}  // namespace ZURARADir
