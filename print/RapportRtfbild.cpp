#include "print/RapportRtfbild.h"

#include "print/Rapportritning.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace matvarda {
namespace {

constexpr double Skala = 150 / Rapportpunkter;  // sharp on paper, and a fifth of the bytes of 192 dpi

// The pie's colours, the labels' box and a few shades of their edges: the
// smoothing of the edges kept, in few enough colours to pack tightly.
const QList<QRgb> Palett{
    qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(0, 128, 0),     qRgb(255, 0, 0),   qRgb(0, 0, 255),
    qRgb(255, 255, 0),   qRgb(255, 255, 225), qRgb(64, 64, 64),    qRgb(128, 128, 128), qRgb(192, 192, 192),
    qRgb(0, 64, 0),      qRgb(128, 0, 0),     qRgb(0, 0, 128),     qRgb(128, 128, 0), qRgb(128, 192, 128),
    qRgb(255, 128, 128)};

}  // namespace

QByteArray RtfCirkelbild(const TCirkeldiagram& cirkel) {
    QImage bild(qCeil(cirkel.Ruta.width() * Skala), qCeil(cirkel.Ruta.height() * Skala), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter malare(&bild);
        malare.translate(-cirkel.Ruta.topLeft() * Skala);
        TRapportsida sida;
        sida.Cirklar = {cirkel};
        RitaSida(malare, sida, Skala);
    }
    const QImage palett = bild.convertToFormat(QImage::Format_Indexed8, Palett, Qt::ThresholdDither);
    QByteArray png;
    QBuffer buffert(&png);
    if (!buffert.open(QIODevice::WriteOnly) || !palett.save(&buffert, "PNG")) return {};
    return png;
}

}  // namespace matvarda
