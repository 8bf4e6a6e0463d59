#include "configdata/pwd_reset_code_store.h"

namespace ZURARADir {
namespace {

constexpr SoleRecord kRecord(QORPwdResetCodeArchiveType::kUPRCode);

}  // namespace

CRVXmlPwdResetCodeStore::CRVXmlPwdResetCodeStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_PWDRESET_CODE, Element::Other, kRecord) {}

}  // namespace ZURARADir
