#pragma once
// The design session's questions are answered by the programs' common
// SessionPrompter, under the designer's names.

#include "apps/common/session_prompter.h"
#include "core/designer/session_prompts.h"

namespace kor::designer {

using kor::qt::qtButtons;
using kor::qt::qtIcon;
using kor::qt::sessionButton;
using kor::qt::SessionPrompter;

}  // namespace kor::designer
