// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QResource>

#include <cstring>

namespace {

// A picture stored as ready pixels: a 16-byte header ("ORVP", width,
// height, QImage format), then the rows. The image points into the
// program's own read-only data; nothing is decoded or copied.
QImage rawPicture(const QString &name)
{
    const QResource resource(QStringLiteral(":/raw/") + name + QStringLiteral(".raw"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < 16)
        return {};
    const uchar *data = resource.data();
    const auto word = [data](int i) {
        return quint32(data[i]) | quint32(data[i + 1]) << 8 | quint32(data[i + 2]) << 16
             | quint32(data[i + 3]) << 24;
    };
    if (memcmp(data, "ORVP", 4) != 0)
        return {};
    const int width = int(word(4)), height = int(word(8));
    const auto format = QImage::Format(word(12));
    if (resource.size() != 16 + qint64(width) * height * 4)
        return {};
    return QImage(data + 16, width, height, width * 4, format);
}

} // namespace

QImage LoadPictureImage(const QString &name)
{
    const QString base = QStringLiteral(":/images/") + name;
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        const QString twice = base + QStringLiteral("@2x.png");
        if (QFile::exists(twice)) {
            QImage image(twice);
            image.setDevicePixelRatio(2.0);
            return image;
        }
    }
    return rawPicture(name);
}
