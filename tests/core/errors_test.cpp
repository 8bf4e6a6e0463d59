/*
 * Throws exceptions of several sorts through the four variants of Guarded and compares the codes
 * that come out: a code given to Fail passes unchanged, while an unknown exception gets the code
 * of its variant.
 */
#include "core/errors.h"

#include <gtest/gtest.h>

#include <new>

#include "formats/xml/errors.h"

namespace ZURARADir {
namespace {

TEST(CatchBoundary, TurnsWhateverIsThrownIntoTheCodeOfItsVariant) {
    // Only the usual variant tells lack of memory (3) from other surprises (4); the other three
    // give one code for both.
    const struct {
        const char* name;
        void (*body)();
        ARC_RESULT usual, elseUnexpected, elseFailed, hresult;
    } cases[] = {
        {"nothing", [] {}, 0, 0, 0, 0},
        {"code 0", [] { Fail(0); }, 0, 0, 0, 0},
        {"a Win32 error", [] { Fail(32); }, 32, 32, 32, 32},
        {"an HRESULT", [] { Fail(0x80004005); }, 0x80004005, 0x80004005, 0x80004005, 0x80004005},
        {"bad text", [] { throw xmlbind::InvalidTextException(L""); }, 2, 2, 2, 2},
        {"out of memory", [] { throw std::bad_alloc(); }, 3, 4, 1, 0x8000FFFF},
        {"a conversion", [] { throw xmlbind::ConversionException(L""); }, 4, 4, 1, 0x8000FFFF},
        {"no exception class", [] { throw 7; }, 4, 4, 1, 0x8000FFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Guarded(c.body), c.usual);
        EXPECT_EQ(Guarded(kElseUnexpected, c.body), c.elseUnexpected);
        EXPECT_EQ(Guarded(kElseFailed, c.body), c.elseFailed);
        EXPECT_EQ(Guarded(kHResultBoundary, c.body), c.hresult);
    }
    // A code that the body returns is passed on.
    EXPECT_EQ(Guarded([] { return ARC_RESULT{13}; }), 13U);
}

}  // namespace
}  // namespace ZURARADir
