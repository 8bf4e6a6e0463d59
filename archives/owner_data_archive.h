#pragma once

#include "archives/single_store_archive.h"

namespace ZURARADir {

/// The backup of a TPM's owner authorization. Its file has a schema of its own and no control data,
/// and stays out of the shared registry.
class CRVXmlOwnerDataArchive final : public CRVXmlSingleStoreArchive {
public:
    explicit CRVXmlOwnerDataArchive(TYPE_RV_ARCHIVE type);

    /// The file has no place for a version: one that is set stays with the object.
    void SetVersion(const std::wstring& version) override { CRVObject2::SetVersion(version); }
    std::wstring GetVersion() override { return kFormatVersion; }
    using CRVXmlArchive::GetVersion;

private:
    std::vector<std::wstring> GetFileExtensions() const override { return {L".tpm"}; }
    std::string_view GetPageHeader() const override;
    std::vector<xmlbind::Attribute> GetNamespaceDeclarations() const override { return {}; }
    BaseControlType GetControlData() const override;
    void WriteRecord(const XmlNodeHolder& root) override {
        CopyNodeContent(root, DocumentElement());
    }
};

}  // namespace ZURARADir
