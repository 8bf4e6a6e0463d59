#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

#include "formats/xml/counted_ptr.h"

namespace xmlbind {

/// UTF-8 text that never changes, so that copies of a tree share it, across threads too. That is
/// what makes the private copy of a store cheap.
class SharedText {
public:
    SharedText() = default;
    explicit SharedText(std::string_view text);

    std::string_view View() const {
        return block_ ? std::string_view(reinterpret_cast<char*>(block_.Get() + 1), block_->size)
                      : std::string_view();
    }
    bool IsEmpty() const { return !block_; }
    bool operator==(std::string_view other) const { return View() == other; }

private:
    /// The characters follow it in the same allocation.
    struct Block {
        static void Destroy(Block* block) noexcept;

        std::atomic<std::size_t> references_;
        std::size_t size;
    };

    CountedPtr<Block> block_;
};

}  // namespace xmlbind
