#include "configdata/config_store.h"
#include "configdata/feature_store.h"
#include "configdata/linkage_list_store.h"
#include "configdata/mig_dest_info_store.h"
#include "configdata/pwd_reset_code_store.h"
#include "configdata/pwd_reset_user_data_store.h"
#include "configdata/token_store.h"
#include "core/xml_archive.h"
#include "keydata/capi_cert_store.h"
#include "keydata/owner_data_store.h"
#include "keydata/tpmck_store.h"
#include "keydata/tpmcp_store.h"
#include "keydata/tss_ps_store.h"

namespace ZURARADir {

std::unique_ptr<CRVXmlStore> CRVXmlArchive::CreateStore(const XmlNodeHolder& element,
                                                        TYPE_RV_STORE type) {
    switch (type) {
        case TYPE_RV_STORE_TSSPS:
            return std::make_unique<CRVXmlTssPsStore>(element);
        case TYPE_RV_STORE_TPMCP:
        case TYPE_RV_STORE_TPMCP_STRONG:
            return std::make_unique<CRVXmlTpmcpStore>(element, type);
        case TYPE_RV_STORE_TPMCK:
            return std::make_unique<CRVXmlTpmckStore>(element);
        case TYPE_RV_STORE_CONFIG:
            return std::make_unique<CRVXmlConfigStore>(element);
        case TYPE_RV_STORE_FEATURE:
            return std::make_unique<CRVXmlFeatureStore>(element);
        case TYPE_RV_STORE_CAPICERT:
            return std::make_unique<CRVXmlCapiCertStore>(element);
        case TYPE_RV_STORE_LINKAGELIST:
            return std::make_unique<CRVXmlLinkageListStore>(element);
        case TYPE_RV_STORE_TOKEN:
            return std::make_unique<CRVXmlTokenStore>(element);
        case TYPE_RV_STORE_TOKEN_PUBKEY:
            return std::make_unique<CRVXmlTokenPubKeyStore>(element);
        case TYPE_RV_STORE_PWDRESET_CODE:
            return std::make_unique<CRVXmlPwdResetCodeStore>(element);
        case TYPE_RV_STORE_PWDRESET_USERDATA:
            return std::make_unique<CRVXmlPwdResetUserDataStore>(element);
        case TYPE_RV_STORE_MIGDESTINFO:
            return std::make_unique<CRVXmlMigDestInfoStore>(element);
        case TYPE_RV_STORE_OWNERDATA:
            return std::make_unique<CRVXmlOwnerDataStore>(element);
    }
    Fail(ARC_E_FAILED);
}

}  // namespace ZURARADir
