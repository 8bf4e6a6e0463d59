#include "core/xml_archive.h"

namespace ZURARADir {
namespace {

ARC_RESULT ResultOfBegin(platform::HResult answer) {
    switch (answer) {
        case platform::kOk:
            return ARC_S_OK;
        case 0xE02B0007:
            return ARC_E_TXN_REFUSED_7;
        case 0xE02B0009:
            return ARC_E_TXN_REFUSED_9;
        case 0xE02B000A:
            return ARC_E_TXN_REFUSED_A;
        default:
            return ARC_E_FAILED;
    }
}

}  // namespace

bool CRVXmlArchive::IsTransactionApplicable() const {
    const bool knownToService = archiveType_ >= TYPE_RV_ARCHIVE_TSSPS_SYSTEM &&
                                archiveType_ <= TYPE_RV_ARCHIVE_CAPICERT_SYSTEM &&
                                archiveType_ != TYPE_RV_ARCHIVE_TSSPS_ALL_USERS;
    return knownToService && ((atDefaultPath_ && ofCurrentUser_) ||
                              (openAccess_ & ARC_ACCESS_FORCE_TRANSACTION) != 0);
}

void CRVXmlArchive::BeginTransaction() {
    if (!IsTransactionApplicable() || transactionActive_) {
        return;
    }
    const platform::HResult connected = transaction_.Connect();
    if (connected == platform::kClassNotRegistered) {
        return;
    }
    Require(connected == platform::kOk, ARC_E_FAILED);

    const std::uint32_t flags =
        (IsMachineArchiveType(archiveType_) ? CRvMgmtSrvTransaction::kMachineScope : 0) |
        ((openAccess_ & ARC_ACCESS_TRANSACTION_OPTION) != 0 ? CRvMgmtSrvTransaction::kOption : 0);
    Check(ResultOfBegin(transaction_.BeginTransaction(flags, path_.c_str(), archiveType_)));
    transactionActive_ = true;
}

void CRVXmlArchive::CommitTransaction() {
    EndTransaction(&CRvMgmtSrvTransaction::CommitTransaction);
}

void CRVXmlArchive::AbortTransaction() {
    EndTransaction(&CRvMgmtSrvTransaction::AbortTransaction);
}

void CRVXmlArchive::EndTransaction(platform::HResult (CRvMgmtSrvTransaction::*ending)()) {
    if (IsTransactionApplicable() && transactionActive_) {
        Require((transaction_.*ending)() == platform::kOk, ARC_E_FAILED);
        transactionActive_ = false;
    }
}

}  // namespace ZURARADir
