/*
 * Supplies the PNG side of the shared draw command: one function makes an image canvas of the
 * requested size, the other turns the drawn canvas into file bytes.
 */
#include "tools/kor-print/picture_command.h"

#include <QBuffer>
#include <QByteArray>

#include "apps/common/image_canvas.h"
#include "tools/kor/draw_command.h"

namespace kor::tool {

int runPictureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const PictureFormat png{"kor-print", "png",
                          [](int width, int height) -> std::unique_ptr<canvas::Canvas> {
                            return std::make_unique<qt::ImageCanvas>(QSize(width, height));
                          },
                          [](canvas::Canvas& drawn) {
                            QByteArray bytes;
                            QBuffer buffer(&bytes);
                            buffer.open(QIODevice::WriteOnly);
                            // The cast holds because runDrawCommand passes back the canvas that
                            // makeCanvas created. Saving goes to memory, which leaves writing the
                            // file to runDrawCommand.
                            static_cast<qt::ImageCanvas&>(drawn).image().save(&buffer, "PNG");
                            return bytes.toStdString();
                          }};
  return runDrawCommand(args, out, err, png);
}

}  // namespace kor::tool
