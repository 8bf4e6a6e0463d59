#include "configdata/pwd_reset_user_data_store.h"

namespace ZURARADir {
namespace {

constexpr SoleRecord kRecord(QORPwdResetUserDataArchiveType::kUPREnvK);

}  // namespace

CRVXmlPwdResetUserDataStore::CRVXmlPwdResetUserDataStore(const XmlNodeHolder& element)
    : XmlStoreOf(element, TYPE_RV_STORE_PWDRESET_USERDATA, Element::Other, kRecord) {}

}  // namespace ZURARADir
