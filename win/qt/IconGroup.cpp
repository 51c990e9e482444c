#include "win/qt/IconGroup.h"

#include "win/qt/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace flowkit {

namespace {

// An image of raw pixels: a square of side n, n * n times R, G, B and A, one byte each,
// row by row from the top, not premultiplied. Read without any image decoder, so that
// none (nor its library) is loaded at start-up; a file whose size is no such square gives
// a null image.
QImage readRawPixels(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto pixels = static_cast<int>(bytes.size() / 4);
    int side = 0;
    while ((side + 1) * (side + 1) <= pixels)
        ++side;
    if (side == 0 || side * side * 4 != bytes.size())
        return {};
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()), side, side, side * 4,
                  QImage::Format_RGBA8888)
        .copy();
}

// Every image of the group, read anew.
QIcon readIcon(const std::string& name)
{
    QIcon icon;
    if (name.empty())
        return icon;
    const QDir group(QStringLiteral(":/icons/") + toQt(name));
    for (const QString& file : group.entryList(QDir::Files, QDir::Name)) {
        if (file.endsWith(QStringLiteral(".rgba"))) {
            const QImage image = readRawPixels(group.filePath(file));
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
            continue;
        }
        // Read in the format its name gives, without guessing from the content: guessing
        // loads every image format plugin there is (gif, ico, jpeg, ...) at start-up.
        QImageReader reader(group.filePath(file), QFileInfo(file).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        QImage image;
        while (reader.read(&image))
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// The icon read last, kept until the application ends: the main form and the application
// take the same icon as the program starts, and the second would read and convert every
// image again. Freed with the application, as its pixmaps may not outlive it.
struct LastIcon
{
    std::string name;
    QIcon icon;
};
LastIcon* lastIcon = nullptr;

} // namespace

QIcon loadIcon(const std::string& name)
{
    if (lastIcon != nullptr && lastIcon->name == name)
        return lastIcon->icon;
    QIcon icon = readIcon(name);
    if (QCoreApplication::instance() == nullptr)
        return icon;
    if (lastIcon == nullptr) {
        lastIcon = new LastIcon;
        qAddPostRoutine([] {
            delete lastIcon;
            lastIcon = nullptr;
        });
    }
    lastIcon->name = name;
    lastIcon->icon = icon;
    return icon;
}

} // namespace flowkit
