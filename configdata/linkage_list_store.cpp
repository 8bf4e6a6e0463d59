#include "configdata/linkage_list_store.h"

namespace ZURARADir {
namespace {

constexpr std::string_view kEntries[] = {RvResourceURIType::kResourceURI};
constexpr RootRecord kRecord(kEntries);

}  // namespace

CRVXmlLinkageListStore::CRVXmlLinkageListStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_LINKAGELIST, Element::Other, kRecord) {}

}  // namespace ZURARADir
