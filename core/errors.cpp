#include "core/errors.h"

#include <memory>
#include <new>

#include "formats/xml/errors.h"

namespace ZURARADir {

CRVArcError::CRVArcError(ARC_RESULT code) : code_(code) {}

ARC_RESULT CRVArcError::GetErrorCode() const {
    return code_;
}

void Fail(ARC_RESULT code) {
    throw new CRVArcError(code);
}

ARC_RESULT CodeOfCurrentException(Boundary boundary) noexcept {
    try {
        throw;
    } catch (CRVArcError* error) {
        return std::unique_ptr<CRVArcError>(error)->GetErrorCode();
    } catch (const xmlbind::InvalidTextException&) {
        return ARC_E_INVALID_ARG;
    } catch (const std::bad_alloc&) {
        return boundary.outOfMemory;
    } catch (...) {
        return boundary.other;
    }
}

}  // namespace ZURARADir
