#include "pictures.h"

#include <QFile>
#include <QGuiApplication>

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
    return QImage(base + QStringLiteral(".png"));
}

QPixmap LoadPicture(const QString &name)
{
    return QPixmap::fromImage(LoadPictureImage(name));
}
