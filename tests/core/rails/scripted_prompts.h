#pragma once
// Answers the rail library's questions from a script and records what was
// asked; an unexpected question is answered Cancel, an input box nothing.

#include <string>
#include <vector>

#include "core/designer/session_prompts.h"
#include "tests/support/scripted_prompts.h"

namespace kor::rails::testing {

class ScriptedPrompts : public kor::testing::ScriptedPrompts {
 public:
  std::vector<std::string> texts_asked() const {
    std::vector<std::string> out;
    for (const auto& q : asked) out.push_back(q.text);
    return out;
  }
};

}  // namespace kor::rails::testing
