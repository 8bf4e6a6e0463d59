#include "core/control_data_set.h"

#include "core/bytes.h"

namespace ZURARADir {

ARC_RESULT CRVXmlControlDataSet::GetArchiveType(TYPE_RV_ARCHIVE& type) const {
    return Guarded([&] { type = TYPE_RV_ARCHIVE{Low32(Root().GetArchiveId().GetValue())}; });
}

}  // namespace ZURARADir
