#include <utility>

#include "api/facade_lists.h"
#include "core/errors.h"
#include "core/management.h"
#include "qorrvarc/management.h"

namespace ZURARADir {
namespace {

/// Both change under the global critical section.
CRVArcManagement* instance = nullptr;
int references = 0;

}  // namespace

/// The way in to the private side of the manager, for the entry functions and the shell.
struct ManagerInstance {
    static constexpr auto Get = &CRVArcManagement::GetInstance;
    static constexpr auto Release = &CRVArcManagement::ReleaseInstance;
};

IRVArcManagement* ArcCreateInstance(TYPE_ARCACCESS type) {
    const std::scoped_lock lock(GlobalCriticalSection());
    return ManagerInstance::Get(type);
}

bool ArcReleaseInstance() {
    const std::scoped_lock lock(GlobalCriticalSection());
    return ManagerInstance::Release(false);
}

CRVArcManagement* CRVArcManagement::GetInstance(TYPE_ARCACCESS type) {
    if (!instance && type == TYPE_ARCACCESS_XML) {
        instance = new CRVArcManagement(CRVArcManagement2::GetInstance(type));
        references = 0;
    }
    references += instance ? 1 : 0;
    return instance;
}

bool CRVArcManagement::ReleaseInstance(bool forced) {
    if (!instance) {
        return false;
    }
    if (--references != 0 && !forced) {
        return true;
    }
    for (CRVArchive* archive : LiveFacades<CRVArchive>::All()) {
        if (forced) {
            archive->object_.release();
        } else {
            Discard(*archive);
        }
    }
    for (CRVArcArchiveWrapper* holder : LiveFacades<CRVArcArchiveWrapper>::All()) {
        if (holder->manager_ == instance) {
            holder->manager_ = nullptr;
        }
    }
    CRVArcManagement2::ReleaseInstance(forced);
    delete std::exchange(instance, nullptr);
    return true;
}

void CRVArcManagement::Discard(CRVArchive& archive) noexcept {
    // A facade has an archive only while the manager that opened it lives.
    if (archive.object_) {
        instance->manager_->DiscardArchive(static_cast<CRVArchive2*>(archive.object_.release()));
    }
}

}  // namespace ZURARADir

/// The shell of the library: its one object lives from loading to unloading.
class CQORRVArcApp {
public:
    CQORRVArcApp() { InitInstance(); }
    ~CQORRVArcApp() { ExitInstance(); }

private:
    static void InitInstance() { ZURARADir::GlobalCriticalSection(); }

    /// Takes no lock, since the threads that hold one may already have been ended.
    static void ExitInstance() {
        ZURARADir::Guarded([] { ZURARADir::ManagerInstance::Release(true); });
    }
};

static const CQORRVArcApp application;
