#pragma once

#include "core/errors.h"
#include "core/support.h"
#include "formats/archive_document.h"

namespace ZURARADir {

using xmlbind::XmlDomOps::CopyNodeContent;

/// The private document of a store or data set: one element, which is given the attributes and
/// children of `content` if that has a node.
QORStores CreateDataSetDocument(const XmlNodeHolder& content = {});

/// The document of a new archive: one element with an empty Control in it.
QORStores CreateArchiveDocument();

/// The properties of a feature or a key get the current time, if that can be had.
template <class Properties>
ARC_RESULT StampModified(const xmlbind::ElementMember<Properties>& member) {
    return Guarded([&] {
        const Properties properties = member.GetOrAppend();
        Guarded([&] { properties.SetModified(GetUTCTimeStamp()); });
    });
}

/// The text of the first element of a member, or `absent` when there is none.
std::wstring TextOr(const xmlbind::ElementMember<SimpleStringType>& member,
                    const std::wstring& absent);

}  // namespace ZURARADir
