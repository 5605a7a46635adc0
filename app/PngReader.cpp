// The program's reader of PNG pictures, a plugin built into the program (Q_IMPORT_PLUGIN in
// main.cpp) for the image format "png".
//
// Qt Gui reads PNG with a handler of its own, but before it does, it asks every image format
// plugin installed whether it reads PNG, loading each plugin and the libraries it needs: ten
// plugins with Debian's image format package, some 2 ms and 1.5 MB of the program's start-up,
// for the menu's pictures and the style's group-box frame. Found by the ".png" suffix, this
// plugin answers at once and hands the reading to Qt's own handler.

#include <QImageIOPlugin>
#include <QImageReader>

namespace app {

namespace {

// Set while Qt's own handler reads a picture for this plugin: Qt then looks this plugin up for
// "png" once more, and it gives way.
thread_local bool handingOver = false;

class PngHandler : public QImageIOHandler {
 public:
  bool canRead() const override {
    if (!device() || !device()->peek(8).startsWith("\x89PNG\r\n\x1a\n")) return false;
    setFormat("png");
    return true;
  }

  bool read(QImage* image) override {
    QImageReader reader(device(), "png");
    // Told the format and not to guess, Qt asks this plugin, then takes its own handler.
    reader.setAutoDetectImageFormat(false);
    handingOver = true;
    const bool done = reader.read(image);
    handingOver = false;
    return done;
  }
};

}  // namespace

class PngReader : public QImageIOPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PngReader.json")

 public:
  Capabilities capabilities(QIODevice*, const QByteArray& format) const override {
    return format == "png" && !handingOver ? CanRead : Capabilities();
  }

  QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override {
    auto* handler = new PngHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
  }
};

}  // namespace app

#include "PngReader.moc"
