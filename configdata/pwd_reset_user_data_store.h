#pragma once

#include "configdata/pwd_reset_user_data_data_set.h"
#include "core/xml_store.h"

namespace ZURARADir {

/// The one record of a password-reset user-data archive.
class CRVXmlPwdResetUserDataStore final : public XmlStoreOf<CRVXmlPwdResetUserDataDataSet> {
public:
    explicit CRVXmlPwdResetUserDataStore(const XmlNodeHolder& element);
};

}  // namespace ZURARADir
