#include "configdata/feature_store.h"

#include "configdata/feature_em_rec_user_data_set.h"
#include "configdata/feature_em_token_pub_key_data_set.h"
#include "configdata/feature_migration_tickets_data_set.h"
#include "configdata/feature_prtr_public_key_data_set.h"
#include "configdata/feature_token_mig_ticket_data_set.h"
#include "configdata/feature_upr_env_data_set.h"

namespace ZURARADir {
namespace {

constexpr KeyedRecords kRecords(FeatureMachineSidType::kFeature, FeatureType::kName);

template <class Feature>
void AppendIfNamed(const XmlNodeHolder& record, DataSetList& dataSets) {
    if (record.As<FeatureType>().GetName() == Feature::kName) {
        dataSets.push_back(std::make_unique<Feature>(record));
    }
}

}  // namespace

void CRVXmlFeatureStore::EnumObjectsImpl(DataSetList& dataSets) {
    for (const XmlNodeHolder& record : kRecords.List(GetRootElement())) {
        AppendIfNamed<CRVXmlFeatureUPREnvDataSet>(record, dataSets);
        AppendIfNamed<CRVXmlFeatureEmRecUserDataSet>(record, dataSets);
        AppendIfNamed<CRVXmlFeaturePRTRPublicKeyDataSet>(record, dataSets);
        AppendIfNamed<CRVXmlFeatureTokenMigTicketDataSet>(record, dataSets);
        AppendIfNamed<CRVXmlFeatureEmTokenPubKeyDataSet>(record, dataSets);
        AppendIfNamed<CRVXmlFeatureMigrationTicketsDataSet>(record, dataSets);
    }
}

const RecordLayout& CRVXmlFeatureStore::LayoutOf(TYPE_RV_OBJECT type) const {
    Require(type >= TYPE_RV_OBJECT_FEATURE_EMREC_USER &&
                type <= TYPE_RV_OBJECT_FEATURE_MIGRATION_TICKETS,
            ARC_E_INVALID_ARG);
    return kRecords;
}

}  // namespace ZURARADir
