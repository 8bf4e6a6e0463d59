#include "configdata/config_data_set.h"
#include "configdata/feature_em_rec_user_data_set.h"
#include "configdata/feature_em_token_pub_key_data_set.h"
#include "configdata/feature_migration_tickets_data_set.h"
#include "configdata/feature_prtr_public_key_data_set.h"
#include "configdata/feature_token_mig_ticket_data_set.h"
#include "configdata/feature_upr_env_data_set.h"
#include "configdata/linkage_list_data_set.h"
#include "configdata/mig_dest_info_data_set.h"
#include "configdata/pwd_reset_code_data_set.h"
#include "configdata/pwd_reset_user_data_data_set.h"
#include "configdata/token_data_set.h"
#include "configdata/token_pub_key_data_set.h"
#include "core/control_data_set.h"
#include "keydata/capi_cert_data_set.h"
#include "keydata/tpm_owner_data_data_set.h"
#include "keydata/tpmck_certificate_data_set.h"
#include "keydata/tpmck_common_sym_key_data_set.h"
#include "keydata/tpmck_data_data_set.h"
#include "keydata/tpmck_key_data_set.h"
#include "keydata/tpmcp_container_data_set.h"
#include "keydata/tpmcp_default_container_data_set.h"
#include "keydata/tss_ps_key_data_set.h"

namespace ZURARADir {

std::unique_ptr<CRVObject2> CRVXmlDataSet::CreateByType(TYPE_RV_OBJECT type) {
    switch (type) {
        case TYPE_RV_OBJECT_TSSPS_KEY:
            return std::make_unique<CRVXmlTssPsKeyDataSet>();
        case TYPE_RV_OBJECT_TPMCP_CONTAINER:
            return std::make_unique<CRVXmlTpmcpContainerDataSet>();
        case TYPE_RV_OBJECT_TPMCP_DEFAULT_CONTAINER:
            return std::make_unique<CRVXmlTpmcpDefaultContainerDataSet>();
        case TYPE_RV_OBJECT_TPMCK_KEY:
            return std::make_unique<CRVXmlTpmckKeyDataSet>();
        case TYPE_RV_OBJECT_TPMCK_CERTIFICATE:
            return std::make_unique<CRVXmlTpmckCertificateDataSet>();
        case TYPE_RV_OBJECT_TPMCK_DATA:
            return std::make_unique<CRVXmlTpmckDataDataSet>();
        case TYPE_RV_OBJECT_TPMCK_COMMON_SYMKEY:
            return std::make_unique<CRVXmlTpmckCommonSymKeyDataSet>();
        case TYPE_RV_OBJECT_FEATURE_EMREC_USER:
            return std::make_unique<CRVXmlFeatureEmRecUserDataSet>();
        case TYPE_RV_OBJECT_FEATURE_PRTR_PUBKEY:
            return std::make_unique<CRVXmlFeaturePRTRPublicKeyDataSet>();
        case TYPE_RV_OBJECT_FEATURE_EMTOKEN_PUBKEY:
            return std::make_unique<CRVXmlFeatureEmTokenPubKeyDataSet>();
        case TYPE_RV_OBJECT_FEATURE_TOKEN_MIGTICKET:
            return std::make_unique<CRVXmlFeatureTokenMigTicketDataSet>();
        case TYPE_RV_OBJECT_FEATURE_UPRENV:
            return std::make_unique<CRVXmlFeatureUPREnvDataSet>();
        case TYPE_RV_OBJECT_FEATURE_MIGRATION_TICKETS:
            return std::make_unique<CRVXmlFeatureMigrationTicketsDataSet>();
        case TYPE_RV_OBJECT_CONFIG:
            return std::make_unique<CRVXmlConfigDataSet>();
        case TYPE_RV_OBJECT_TOKEN_PUBKEY:
            return std::make_unique<CRVXmlTokenPubKeyDataSet>();
        case TYPE_RV_OBJECT_TOKEN:
            return std::make_unique<CRVXmlTokenDataSet>();
        case TYPE_RV_OBJECT_CAPICERT:
            return std::make_unique<CRVXmlCapiCertDataSet>();
        case TYPE_RV_OBJECT_MIGDESTINFO:
            return std::make_unique<CRVXmlMigDestInfoDataSet>();
        case TYPE_RV_OBJECT_LINKAGELIST:
            return std::make_unique<CRVXmlLinkageListDataSet>();
        case TYPE_RV_OBJECT_PWDRESET_CODE:
            return std::make_unique<CRVXmlPwdResetCodeDataSet>();
        case TYPE_RV_OBJECT_PWDRESET_USERDATA:
            return std::make_unique<CRVXmlPwdResetUserDataDataSet>();
        case TYPE_RV_OBJECT_CONTROL:
            return std::make_unique<CRVXmlControlDataSet>();
        case TYPE_RV_OBJECT_TPM_OWNERDATA:
            return std::make_unique<CRVXmlTpmOwnerDataDataSet>();
    }
    Fail(ARC_E_FAILED);
}

}  // namespace ZURARADir
