#pragma once
// Answers the rail library's questions from a script and records what was
// asked; an unexpected question is answered Cancel, an input box nothing.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/designer/session_prompts.h"

namespace kor::rails::testing {

class ScriptedPrompts : public designer::SessionPrompts {
 public:
  std::deque<designer::Button> answers;
  std::deque<std::optional<std::string>> texts;
  std::vector<designer::Question> asked;  // input boxes recorded with their prompt as text

  designer::Button ask(const designer::Question& question) override {
    asked.push_back(question);
    if (answers.empty()) return designer::Button::Cancel;
    const designer::Button answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string&) override {
    asked.push_back({title, prompt, 0, designer::MessageIcon::None});
    if (texts.empty()) return std::nullopt;
    auto answer = texts.front();
    texts.pop_front();
    return answer;
  }
  std::optional<designer::FileAnswer> askOpenFile(const designer::FileQuestion&) override {
    return std::nullopt;
  }
  std::optional<designer::FileAnswer> askSaveFile(const designer::FileQuestion&) override {
    return std::nullopt;
  }

  std::vector<std::string> texts_asked() const {
    std::vector<std::string> out;
    for (const auto& q : asked) out.push_back(q.text);
    return out;
  }
};

}  // namespace kor::rails::testing
