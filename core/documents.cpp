#include "core/documents.h"

namespace ZURARADir {

QORStores CreateDataSetDocument(const XmlNodeHolder& content) {
    auto document = QORStores::CreateDocument();
    const auto root = document.AppendQORRvMultipleAccountsArchive();
    if (content) {
        CopyNodeContent(content, root);
    }
    return document;
}

QORStores CreateArchiveDocument() {
    QORStores document = CreateDataSetDocument();
    document.GetQORRvMultipleAccountsArchive().AppendControl();
    return document;
}

std::wstring TextOr(const xmlbind::ElementMember<SimpleStringType>& member,
                    const std::wstring& absent) {
    const SimpleStringType element = member.Get();
    return element ? element.GetValue() : absent;
}

}  // namespace ZURARADir
