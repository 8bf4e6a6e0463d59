#include "api/wrapping.h"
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
#include "qorrvarc/qorrvarc.h"

namespace ZURARADir {

CRvArcExportBase* CRVStore::CreateExportDataSet(IRVDataSet* dataSet) {
    Require(dataSet != nullptr, ARC_E_FAILED);
    switch (dataSet->GetObjectType()) {
        case TYPE_RV_OBJECT_TSSPS_KEY:
            return new CRvArcTssPsKeyDataSet(InterfaceOf<IRVTssPsKeyDataSet>(dataSet));
        case TYPE_RV_OBJECT_TPMCP_CONTAINER:
            return new CRvArcTpmcpContainerDataSet(InterfaceOf<IRVTpmcpContainerDataSet>(dataSet));
        case TYPE_RV_OBJECT_TPMCP_DEFAULT_CONTAINER:
            return new CRvArcTpmcpDefaultContainerDataSet(
                InterfaceOf<IRVTpmcpDefaultContainerDataSet>(dataSet));
        case TYPE_RV_OBJECT_TPMCK_KEY:
            return new CRvArcTpmckKeyDataSet(InterfaceOf<IRVTpmckKeyDataSet>(dataSet));
        case TYPE_RV_OBJECT_TPMCK_CERTIFICATE:
            return new CRvArcTpmckCertificateDataSet(
                InterfaceOf<IRVTpmckCertificateDataSet>(dataSet));
        case TYPE_RV_OBJECT_TPMCK_DATA:
            return new CRvArcTpmckDataDataSet(InterfaceOf<IRVTpmckDataDataSet>(dataSet));
        case TYPE_RV_OBJECT_TPMCK_COMMON_SYMKEY:
            return new CRvArcTpmckCommonSymKeyDataSet(
                InterfaceOf<IRVTpmckCommonSymKeyDataSet>(dataSet));
        case TYPE_RV_OBJECT_FEATURE_EMREC_USER:
            return new CRvArcFeatureEmRecUserDataSet(
                InterfaceOf<IRVFeatureEmRecUserDataSet>(dataSet));
        case TYPE_RV_OBJECT_FEATURE_PRTR_PUBKEY:
            return new CRvArcFeaturePRTRPublicKeyDataSet(
                InterfaceOf<IRVFeaturePRTRPublicKeyDataSet>(dataSet));
        case TYPE_RV_OBJECT_FEATURE_EMTOKEN_PUBKEY:
            return new CRvArcFeatureEmTokenPubKeyDataSet(
                InterfaceOf<IRVFeatureEmTokenPubKeyDataSet>(dataSet));
        case TYPE_RV_OBJECT_FEATURE_TOKEN_MIGTICKET:
            return new CRvArcFeatureTokenMigTicketDataSet(
                InterfaceOf<IRVFeatureTokenMigTicketDataSet>(dataSet));
        case TYPE_RV_OBJECT_FEATURE_UPRENV:
            return new CRvArcFeatureUPREnvDataSet(InterfaceOf<IRVFeatureUPREnvDataSet>(dataSet));
        case TYPE_RV_OBJECT_FEATURE_MIGRATION_TICKETS:
            return new CRvArcFeatureMigrationTicketsDataSet(
                InterfaceOf<IRVFeatureMigrationTicketsDataSet>(dataSet));
        case TYPE_RV_OBJECT_CONFIG:
            return new CRvArcConfigDataSet(InterfaceOf<IRVConfigDataSet>(dataSet));
        case TYPE_RV_OBJECT_TOKEN_PUBKEY:
            return new CRvArcTokenPubKeyDataSet(InterfaceOf<IRVTokenPubKeyDataSet>(dataSet));
        case TYPE_RV_OBJECT_TOKEN:
            return new CRvArcTokenDataSet(InterfaceOf<IRVTokenDataSet>(dataSet));
        case TYPE_RV_OBJECT_CAPICERT:
            return new CRvArcCapiCertDataSet(InterfaceOf<IRVCapiCertDataSet>(dataSet));
        case TYPE_RV_OBJECT_MIGDESTINFO:
            return new CRvArcMigDestInfoDataSet(InterfaceOf<IRVMigDestInfoDataSet>(dataSet));
        case TYPE_RV_OBJECT_LINKAGELIST:
            return new CRvArcLinkageListDataSet(InterfaceOf<IRVLinkageListDataSet>(dataSet));
        case TYPE_RV_OBJECT_PWDRESET_CODE:
            return new CRvArcPwdResetCodeDataSet(InterfaceOf<IRVPwdResetCodeDataSet>(dataSet));
        case TYPE_RV_OBJECT_PWDRESET_USERDATA:
            return new CRvArcPwdResetUserDataDataSet(
                InterfaceOf<IRVPwdResetUserDataDataSet>(dataSet));
        case TYPE_RV_OBJECT_CONTROL:
            return new CRvArcControlDataSet(InterfaceOf<IRVControlDataSet>(dataSet));
        case TYPE_RV_OBJECT_TPM_OWNERDATA:
            return new CRvArcTpmOwnerDataDataSet(InterfaceOf<IRVTpmOwnerDataDataSet>(dataSet));
    }
    Fail(ARC_E_FAILED);
}

}  // namespace ZURARADir
