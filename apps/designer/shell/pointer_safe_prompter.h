#pragma once
// PointerSafePrompter: passes every box and dialog on to another prompter
// with the normal pointer shown, so a box asked during a command that shows
// the hourglass can be answered with an arrow.

#include "apps/common/prompter.h"

namespace kor::designer {

class PointerSafePrompter : public kor::qt::Prompter {
 public:
  explicit PointerSafePrompter(kor::qt::Prompter& inner) : m_inner(inner) {}

  QMessageBox::StandardButton message(const QString& title, const QString& text,
                                      QMessageBox::StandardButtons buttons,
                                      kor::qt::Icon icon) override;
  std::optional<QString> input(const QString& title, const QString& prompt,
                               const QString& proposal) override;
  std::optional<kor::qt::FileDialogAnswer> openFile(
      const kor::qt::FileDialogRequest& request) override;
  std::optional<kor::qt::FileDialogAnswer> saveFile(
      const kor::qt::FileDialogRequest& request) override;

 private:
  kor::qt::Prompter& m_inner;
};

}  // namespace kor::designer
