/*
 * Keeps the counter, the length and the characters of a text in one allocation; empty text gets
 * none, so IsEmpty just tests the pointer.
 */
#include "formats/xml/shared_text.h"

#include <new>

namespace xmlbind {

SharedText::SharedText(std::string_view text) {
    if (!text.empty()) {
        auto* block = new (::operator new(sizeof(Block) + text.size())) Block{0, text.size()};
        text.copy(reinterpret_cast<char*>(block + 1), text.size());
        block_ = block;
    }
}

void SharedText::Block::Destroy(Block* block) noexcept {
    ::operator delete(block);
}

}  // namespace xmlbind
