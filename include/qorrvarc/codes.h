#pragma once

#include <cstdint>

namespace ZURARADir {

/// What ArcCreateInstance is asked for.
enum TYPE_ARCACCESS : std::uint32_t { TYPE_ARCACCESS_XML = 0 };

/// The kinds of archive file. Those that name a file have it as their default path, in the user's
/// or the machine's folder; the others need a path.
enum TYPE_RV_ARCHIVE : std::uint32_t {
    TYPE_RV_ARCHIVE_UNKNOWN = 0,           ///< Whatever kind the existing file says it is.
    TYPE_RV_ARCHIVE_TSSPS_SYSTEM = 1,      ///< TCSps.xml
    TYPE_RV_ARCHIVE_TSSPS_USER = 2,        ///< TSPps.xml
    TYPE_RV_ARCHIVE_TSSPS_ALL_USERS = 3,   ///< TSSUsersPs.xml
    TYPE_RV_ARCHIVE_TPMCP_SYSTEM = 4,      ///< TPMCPSys.xml
    TYPE_RV_ARCHIVE_TPMCP_USER = 5,        ///< TPMCP.xml
    TYPE_RV_ARCHIVE_TPMCK_USER = 6,        ///< TPMCK.xml
    TYPE_RV_ARCHIVE_FEATURE_USER = 7,      ///< QORFeature.xml
    TYPE_RV_ARCHIVE_FEATURE_SYSTEM = 8,    ///< QORFeatureSys.xml
    TYPE_RV_ARCHIVE_CONFIG_USER = 9,       ///< QORConfig.xml
    TYPE_RV_ARCHIVE_CONFIG_SYSTEM = 10,    ///< QORConfigSys.xml
    TYPE_RV_ARCHIVE_CAPICERT_USER = 11,    ///< QORCertificates.xml
    TYPE_RV_ARCHIVE_CAPICERT_SYSTEM = 12,  ///< QORCertificatesSys.xml
    TYPE_RV_ARCHIVE_MIGRATION = 13,
    TYPE_RV_ARCHIVE_BACKUP_SYSTEM = 14,  ///< SHBackupSys.xml
    TYPE_RV_ARCHIVE_BACKUP_USER = 15,    ///< SHBackup.xml
    TYPE_RV_ARCHIVE_EMREC_TOKEN = 16,
    TYPE_RV_ARCHIVE_PWDRESET_TOKEN = 17,
    TYPE_RV_ARCHIVE_EMREC_TOKEN_PUBKEY = 18,
    TYPE_RV_ARCHIVE_PWDRESET_TOKEN_PUBKEY = 19,
    TYPE_RV_ARCHIVE_MIGRATION_INFO = 20,
    TYPE_RV_ARCHIVE_PWDRESET_USERDATA = 21,
    TYPE_RV_ARCHIVE_PWDRESET_CODE = 22,
    TYPE_RV_ARCHIVE_BACKUP_RESTORE_TEMP = 23,  ///< SHTempRestore.xml
    TYPE_RV_ARCHIVE_BACKUP_CONFIG = 24,
    TYPE_RV_ARCHIVE_TPMCP_STRONG = 25,        ///< TPMCPStrong.xml
    TYPE_RV_ARCHIVE_CONFIG_SYNC_USER = 60,    ///< QORSyncData.xml
    TYPE_RV_ARCHIVE_CONFIG_SYNC_SYSTEM = 61,  ///< QORSyncDataSys.xml
    TYPE_RV_ARCHIVE_OWNER_DATA = 100,
    TYPE_RV_ARCHIVE_GENERIC_TOKEN = 101,
    TYPE_RV_ARCHIVE_GENERIC_TOKEN_PUBKEY = 102,
};

/// The kinds of store.
enum TYPE_RV_STORE : std::uint32_t {
    TYPE_RV_STORE_TSSPS = 1,
    TYPE_RV_STORE_TPMCP = 2,
    TYPE_RV_STORE_TPMCK = 3,
    TYPE_RV_STORE_CONFIG = 4,
    TYPE_RV_STORE_FEATURE = 5,
    TYPE_RV_STORE_CAPICERT = 6,
    TYPE_RV_STORE_LINKAGELIST = 7,
    TYPE_RV_STORE_TOKEN = 8,
    TYPE_RV_STORE_TOKEN_PUBKEY = 9,
    TYPE_RV_STORE_PWDRESET_CODE = 10,
    TYPE_RV_STORE_PWDRESET_USERDATA = 11,
    TYPE_RV_STORE_MIGDESTINFO = 12,
    TYPE_RV_STORE_TPMCP_STRONG = 13,
    TYPE_RV_STORE_OWNERDATA = 14,
};

/// The kinds of data set.
enum TYPE_RV_OBJECT : std::uint32_t {
    TYPE_RV_OBJECT_TSSPS_KEY = 0x1001,
    TYPE_RV_OBJECT_TPMCP_CONTAINER = 0x2001,
    TYPE_RV_OBJECT_TPMCP_DEFAULT_CONTAINER = 0x2002,
    TYPE_RV_OBJECT_TPMCK_KEY = 0x3001,
    TYPE_RV_OBJECT_TPMCK_CERTIFICATE = 0x3002,
    TYPE_RV_OBJECT_TPMCK_DATA = 0x3003,
    TYPE_RV_OBJECT_TPMCK_COMMON_SYMKEY = 0x3004,
    TYPE_RV_OBJECT_FEATURE_EMREC_USER = 0x4001,
    TYPE_RV_OBJECT_FEATURE_PRTR_PUBKEY = 0x4002,
    TYPE_RV_OBJECT_FEATURE_EMTOKEN_PUBKEY = 0x4003,
    TYPE_RV_OBJECT_FEATURE_TOKEN_MIGTICKET = 0x4004,
    TYPE_RV_OBJECT_FEATURE_UPRENV = 0x4005,
    TYPE_RV_OBJECT_FEATURE_MIGRATION_TICKETS = 0x4006,
    TYPE_RV_OBJECT_CONFIG = 0x5001,
    TYPE_RV_OBJECT_TOKEN_PUBKEY = 0x6001,
    TYPE_RV_OBJECT_TOKEN = 0x6002,
    TYPE_RV_OBJECT_CAPICERT = 0x7001,
    TYPE_RV_OBJECT_MIGDESTINFO = 0x8001,
    TYPE_RV_OBJECT_LINKAGELIST = 0x9001,
    TYPE_RV_OBJECT_PWDRESET_CODE = 0xA001,
    TYPE_RV_OBJECT_PWDRESET_USERDATA = 0xA002,
    TYPE_RV_OBJECT_CONTROL = 0xB001,
    TYPE_RV_OBJECT_TPM_OWNERDATA = 0xC001,
};

/// What a look-up does with the data set that it is given, once it has found the record.
enum TYPE_RV_FILLMODE : std::uint32_t {
    TYPE_RV_FILLMODE_NONE = 0,            ///< Leaves it as it is.
    TYPE_RV_FILLMODE_FROM_ARCHIVE = 1,    ///< Replaces all of its content by the record's.
    TYPE_RV_FILLMODE_IF_NO_KEY_BLOB = 2,  ///< TSS stores only: the same, unless it has a key blob.
};

/// Bits of a desired access. Write access makes other writers of the file wait.
inline constexpr std::uint32_t ARC_ACCESS_READ = 0x80000000;
inline constexpr std::uint32_t ARC_ACCESS_WRITE = 0x40000000;
inline constexpr std::uint32_t ARC_ACCESS_READ_WRITE = ARC_ACCESS_READ | ARC_ACCESS_WRITE;

/// Asks for a transaction of the suite's service even away from the caller's own default file.
inline constexpr std::uint32_t ARC_ACCESS_FORCE_TRANSACTION = 0x01000000;

/// Adds the bit 0x1000000 to the mode with which that transaction begins.
inline constexpr std::uint32_t ARC_ACCESS_TRANSACTION_OPTION = 0x02000000;

/// Creation dispositions, numbered as those of the Windows file functions.
inline constexpr std::uint32_t ARC_CREATE_NEW = 1;
inline constexpr std::uint32_t ARC_CREATE_ALWAYS = 2;
inline constexpr std::uint32_t ARC_OPEN_EXISTING = 3;
inline constexpr std::uint32_t ARC_OPEN_ALWAYS = 4;

/// Modes of ClearArchive.
inline constexpr std::uint32_t ARC_CLEAR_DEFAULT_STORE = 1;
inline constexpr std::uint32_t ARC_CLEAR_ALL_STORES = 2;

/// An operation flag: before each store operation, the archive reads its file again if someone else
/// has saved it. That drops whatever has been written to the archive and not yet saved.
inline constexpr std::uint32_t ARC_FLAG_RELOAD_ON_CHANGE = 1;

}  // namespace ZURARADir
