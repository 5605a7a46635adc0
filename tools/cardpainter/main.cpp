// cardpainter: draws the deck's pictures.
//
//   cardpainter --cards CARDS.TXT [--faces DIR] OUTDIR
//   cardpainter --emblem EMBLEM.SVG OUTDIR
//
// The first writes the 27 card faces kvrNN.jpg (into DIR when given, else OUTDIR), the card back
// cardback.jpg and the menu's medallion medallion.png. The second renders the menu's emblem drawing
// into emblem.png. Each picture comes with a copy drawn at twice the size for high-density
// screens, named with "@2x" (kvrNN@2x.jpg, cardback@2x.jpg...). The same input always gives the
// same files.

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <utility>

#include "CardBack.h"
#include "CardFace.h"
#include "CardList.h"
#include "Medallion.h"
#include "MenuEmblem.h"

namespace {

constexpr int kJpegQuality = 90;

// The scales each picture is drawn at, and what each copy adds to the picture's name.
constexpr std::pair<int, const char*> kScales[] = {{1, ""}, {2, "@2x"}};

// "kvr05" and ".jpg" at scale 2: "kvr05@2x.jpg".
QString fileName(const QString& stem, const char* suffix, const char* extension) {
  return stem + QString::fromLatin1(suffix) + QString::fromLatin1(extension);
}

bool save(const QImage& image, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  if (qstrcmp(format, "jpeg") == 0) writer.setQuality(kJpegQuality);
  if (writer.write(image)) return true;
  std::fprintf(stderr, "cardpainter: cannot write %s: %s\n", qPrintable(path),
               qPrintable(writer.errorString()));
  return false;
}

bool fail(const QString& message) {
  std::fprintf(stderr, "cardpainter: %s\n", qPrintable(message));
  return false;
}

bool paintAll(const QString& cardsPath, const QDir& faces, const QDir& out) {
  QString error;
  const auto cards = cardpainter::readCards(cardsPath, error);
  if (!cards) return fail(error);
  for (const QDir& dir : {faces, out})
    if (!dir.mkpath(QStringLiteral("."))) return fail("cannot create " + dir.path());

  for (const cardpainter::Card& card : *cards) {
    const cardpainter::Emblem emblem = cardpainter::emblemForCard(card.number);
    if (!emblem) return fail(QStringLiteral("no emblem for card %1").arg(card.numberText));
    const QString stem = QStringLiteral("kvr%1").arg(card.number, 2, 10, QChar(u'0'));
    for (const auto& [scale, suffix] : kScales) {
      if (!save(cardpainter::paintCardFace(card, emblem, scale),
                faces.filePath(fileName(stem, suffix, ".jpg")), "jpeg"))
        return false;
    }
  }
  for (const auto& [scale, suffix] : kScales) {
    const QString back = out.filePath(fileName("cardback", suffix, ".jpg"));
    const QString medallion = out.filePath(fileName("medallion", suffix, ".png"));
    if (!save(cardpainter::paintCardBack(scale), back, "jpeg") ||
        !save(cardpainter::paintMedallion(scale), medallion, "png"))
      return false;
  }
  return true;
}

bool renderEmblem(const QString& svgPath, const QDir& out) {
  if (!out.mkpath(QStringLiteral("."))) return fail("cannot create " + out.path());
  for (const auto& [scale, suffix] : kScales) {
    QString error;
    const QImage emblem =
        cardpainter::renderMenuEmblem(svgPath, cardpainter::kMenuEmblemSize * scale, error);
    if (emblem.isNull()) return fail(error);
    if (!save(emblem, out.filePath(fileName("emblem", suffix, ".png")), "png")) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A drawing tool run during the build: it needs no screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Draws the card faces, the card back and the medallion, or renders the menu's emblem.");
  parser.addHelpOption();
  const QCommandLineOption cardsOption("cards", "The card list.", "file");
  const QCommandLineOption facesOption("faces", "Where the card faces go (default: outdir).",
                                       "dir");
  const QCommandLineOption emblemOption("emblem", "The menu's emblem drawing to render.", "svg");
  parser.addOption(cardsOption);
  parser.addOption(facesOption);
  parser.addOption(emblemOption);
  parser.addPositionalArgument("outdir", "Where the pictures go.");
  parser.process(app);
  // One of the two jobs a run.
  if (parser.isSet(cardsOption) == parser.isSet(emblemOption) ||
      parser.positionalArguments().size() != 1) {
    std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
    return 2;
  }

  const QDir out(parser.positionalArguments().first());
  if (parser.isSet(emblemOption)) return renderEmblem(parser.value(emblemOption), out) ? 0 : 1;
  const QDir faces = parser.isSet(facesOption) ? QDir(parser.value(facesOption)) : out;
  return paintAll(parser.value(cardsOption), faces, out) ? 0 : 1;
}
