#pragma once
// The questions the design session asks, under the designer's names; they
// live in core/prompts so that the lower folders asking the same questions
// (the rail library) need not include the designer.

#include "core/prompts/session_prompts.h"

namespace kor::designer {

using prompts::Button;
using prompts::Buttons;
using prompts::FileAnswer;
using prompts::FileQuestion;
using prompts::MessageIcon;
using prompts::Question;
using prompts::SessionPrompts;

}  // namespace kor::designer
