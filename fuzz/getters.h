#pragma once

#include <qorrvarc/qorrvarc.h>

#include <string>

namespace ZURARADir::fuzz {

/// Calls every getter of the object, and gives their results, texts, numbers and lengths as one
/// text to compare. The result of a getter of bytes says whether they match their digest.
std::wstring CallGetters(CRVArchive& archive);
std::wstring CallGetters(CRVStore& store);
std::wstring CallGetters(CRvArcExportBase& dataSet);

}  // namespace ZURARADir::fuzz
