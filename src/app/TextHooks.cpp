#include "app/TextHooks.h"

namespace {

template <class R, class Slot> R Call(const Slot& slot, uint32_t id) { return slot ? slot(id) : R{}; }

} // namespace

TextHooks& TextHooks::Get() {
    static TextHooks hooks;
    return hooks;
}

std::string TextHooks::ClientText(uint32_t id) { return Call<std::string>(Get().clientText, id); }
std::string TextHooks::UIText(uint32_t id) { return Call<std::string>(Get().uiText, id); }
std::string TextHooks::BaseText(uint32_t id) { return Call<std::string>(Get().baseText, id); }
std::vector<uint32_t> TextHooks::GlobalValueU32Vals(uint32_t id) {
    return Call<std::vector<uint32_t>>(Get().globalValueU32Vals, id);
}

void TextHooks::Reset() { Get() = TextHooks{}; }
