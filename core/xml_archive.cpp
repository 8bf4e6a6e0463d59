#include "core/xml_archive.h"

#include <algorithm>

namespace ZURARADir {

using xmlbind::Attribute;
using xmlbind::Node;
using xmlbind::SharedText;

CRVXmlArchive::CRVXmlArchive(const ArchiveDescription& description)
    : CRVArchive2(description.type), description_(description) {}

bool CRVXmlArchive::IsMachineArchiveType(TYPE_RV_ARCHIVE type) {
    return type == TYPE_RV_ARCHIVE_TSSPS_SYSTEM || type == TYPE_RV_ARCHIVE_TPMCP_SYSTEM ||
           type == TYPE_RV_ARCHIVE_FEATURE_SYSTEM || type == TYPE_RV_ARCHIVE_CONFIG_SYSTEM ||
           type == TYPE_RV_ARCHIVE_CAPICERT_SYSTEM;
}

bool CRVXmlArchive::IsUserArchiveType(TYPE_RV_ARCHIVE type) {
    return type == TYPE_RV_ARCHIVE_TSSPS_USER || type == TYPE_RV_ARCHIVE_TPMCP_USER ||
           type == TYPE_RV_ARCHIVE_TPMCK_USER || type == TYPE_RV_ARCHIVE_FEATURE_USER ||
           type == TYPE_RV_ARCHIVE_CONFIG_USER || type == TYPE_RV_ARCHIVE_CAPICERT_USER ||
           type == TYPE_RV_ARCHIVE_TPMCP_STRONG;
}

void CRVXmlArchive::SetVersion(const std::wstring& version) {
    Check(Guarded([&] {
        xmlbind::RequireXmlText(version);
        GetControlElement().GetOrAppendVersion().SetValue(version);
        version_ = version;
    }));
}

std::wstring CRVXmlArchive::GetVersion() {
    const BaseControlType control = GetControlElement();
    Require(control && control.HasVersion(), ARC_E_FAILED);
    version_ = control.GetVersion().GetValue();
    return version_;
}

std::wstring CRVXmlArchive::GetDefaultPath() const {
    Fail(ARC_E_INVALID_ARG);
}

std::vector<Attribute> CRVXmlArchive::GetNamespaceDeclarations() const {
    return {
        {SharedText("xmlns:QorTcpa"), SharedText("urn:velmorin:corvexa:tcpa")},
        {SharedText("xmlns:msdata"), SharedText("urn:schemas-microsoft-com:xml-msdata")},
        {SharedText("xmlns:xsi"), SharedText(xmlbind::kSchemaInstanceNamespace)},
    };
}

void CRVXmlArchive::InitControlData() {
    const BaseControlType control = GetControlElement();
    control.GetOrAppendVersion().SetValue(kFormatVersion);
    control.GetOrAppendArchiveId().SetValue(archiveType_);
    control.GetOrAppendArchiveLabel().SetValue(L"");
    control.GetOrAppendModuleId().SetValue(description_.moduleId);
    control.GetOrAppendStorageContext().SetValue(description_.StorageContext());
    control.GetOrAppendStorageType().SetValue(static_cast<std::uint32_t>(description_.scope));
    control.GetOrAppendArcThumbId().SetValue(NewArchiveUuid());
}

XmlNodeHolder CRVXmlArchive::DocumentElement() const {
    Require(static_cast<bool>(document_), ARC_E_INVALID_ARCHIVE);
    return document_.GetDocumentElement();
}

BaseControlType CRVXmlArchive::GetControlElement() const {
    return DocumentElement().As<QORRvMultipleAccountsArchiveType>().GetControl();
}

bool CRVXmlArchive::IsOwnerDataDocument() const {
    return DocumentElement().RequireNode().LocalName() == "tpmOwnerData";
}

void CRVXmlArchive::ValidateDocument() const {
    if (archiveType_ == TYPE_RV_ARCHIVE_OWNER_DATA) {
        Require(IsOwnerDataDocument(), ARC_E_INVALID_ARCHIVE);
    } else if (archiveType_ != TYPE_RV_ARCHIVE_UNKNOWN) {
        const auto id = GetControlElement().GetArchiveId();
        Require(id && Low32(id.GetValue()) == archiveType_, ARC_E_INVALID_ARCHIVE);
    }
}

/// Puts the content under the declaration, comment and document element of this kind's files. The
/// result becomes the archive's own document, which saves copying every store.
void CRVXmlArchive::BuildSaveDocument() {
    const XmlNodeHolder content = DocumentElement();
    std::vector<Attribute> attributes = GetNamespaceDeclarations();
    const auto declarations = std::ssize(attributes);
    for (const Attribute& attribute : content.RequireNode().Attributes()) {
        const auto end = attributes.begin() + declarations;
        const auto same = std::find_if(attributes.begin(), end, [&](const Attribute& declaration) {
            return declaration.name == attribute.name.View();
        });
        if (same == end) {
            attributes.push_back(attribute);
        } else {
            *same = attribute;
        }
    }

    const xmlbind::NodePtr document = Node::NewDocument();
    document->Append(Node::NewInstruction("xml", "version='1.0' encoding='UTF-8'"));
    if (!GetPageHeader().empty()) {
        document->Append(Node::NewComment(GetPageHeader()));
    }
    document->Append(
        Node::NewElement(SharedText(description_.documentElement), {}, std::move(attributes)));
    document->FirstElement()->TakeChildrenOf(content.RequireNode());
    document_ = QORStores(document);
}

Bytes CRVXmlArchive::SerializeDocument() {
    try {
        BuildSaveDocument();
        Bytes content = document_.SaveToBinary(true);
        // A larger file could not be read again.
        LengthOf(content.size());
        return content;
    } catch (const xmlbind::ComError&) {
        Fail(ARC_E_COM_ERROR);
    } catch (const xmlbind::Exception&) {
        Fail(ARC_E_FAILED);
    }
}

}  // namespace ZURARADir
