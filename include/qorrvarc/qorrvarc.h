#pragma once

/// QORRVArc: keys, certificates, settings and recovery data in XML files that processes share.
///
/// An archive is one file. It holds stores, a store holds records, and a record carries one typed
/// data set. Each level is handed out as a private copy, so a change travels back in three steps:
/// CRVStore::SetObject, CRVArchive::SetStore, IRVArcManagement::SaveArchive.
///
/// Threads: the manager may be called from any number of threads at once. Every other object serves
/// one thread at a time. An archive with write access is closed by the thread that got that access.
/// On Windows the calling thread must have initialised COM.
///
/// Failures are result codes. Only the use of a facade that has lost or never had its object throws
/// a CRVArcError*, besides the few members that say so; running out of memory outside an operation
/// throws std::bad_alloc.

#include "qorrvarc/archive.h"
#include "qorrvarc/codes.h"
#include "qorrvarc/config_data.h"
#include "qorrvarc/data_set.h"
#include "qorrvarc/feature_data.h"
#include "qorrvarc/key_data.h"
#include "qorrvarc/management.h"
#include "qorrvarc/object.h"
#include "qorrvarc/pkcs11_data.h"
#include "qorrvarc/recovery_data.h"
#include "qorrvarc/result.h"
#include "qorrvarc/store.h"
