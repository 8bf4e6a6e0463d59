#pragma once

#include "configdata/pwd_reset_code_data_set.h"
#include "core/xml_store.h"

namespace ZURARADir {

/// The one record of a password-reset code archive.
class CRVXmlPwdResetCodeStore final : public XmlStoreOf<CRVXmlPwdResetCodeDataSet> {
public:
    explicit CRVXmlPwdResetCodeStore(const XmlNodeHolder& element);
};

}  // namespace ZURARADir
