#pragma once
// Answers a core session's questions from a script and records what was
// asked; an unexpected question is answered Cancel, an input box or a file
// dialog nothing.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompts/session_prompts.h"

namespace kor::testing {

class ScriptedPrompts : public prompts::SessionPrompts {
 public:
  std::deque<prompts::Button> answers;
  std::deque<std::optional<std::string>> texts;
  std::deque<std::optional<prompts::FileAnswer>> files;
  // Every box, input box (its prompt as text) and file dialog (its filter as text).
  std::vector<prompts::Question> asked;
  std::vector<std::string> statuses;

  prompts::Button ask(const prompts::Question& question) override {
    asked.push_back(question);
    if (answers.empty()) return prompts::Button::Cancel;
    const prompts::Button answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string&) override {
    asked.push_back({title, prompt, 0, prompts::MessageIcon::None});
    return next(texts);
  }
  std::optional<prompts::FileAnswer> askOpenFile(const prompts::FileQuestion& question) override {
    asked.push_back({question.title, question.filter, 0, prompts::MessageIcon::None});
    return next(files);
  }
  std::optional<prompts::FileAnswer> askSaveFile(const prompts::FileQuestion& question) override {
    asked.push_back({question.title, question.filter, 0, prompts::MessageIcon::None});
    return next(files);
  }
  void status(std::string_view text) override { statuses.emplace_back(text); }

  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& q : asked) out.push_back(q.title);
    return out;
  }

 private:
  template <typename T>
  static std::optional<T> next(std::deque<std::optional<T>>& script) {
    if (script.empty()) return std::nullopt;
    auto answer = script.front();
    script.pop_front();
    return answer;
  }
};

}  // namespace kor::testing
