/*
 * Looks up the key's text when called and stores it on the button.
 */
#include "core/ui/caption.h"

#include "foundation/language/multi_language_ctrl.h"

namespace core {

void SetCaption(engine::Button& button, std::string_view key) { button.Set("text", Util::ToLanguageText(key)); }

}  // namespace core
