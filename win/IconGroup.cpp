#include "IconGroup.h"

#include "QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace flowkit {

QIcon loadIcon(const std::string& name)
{
    QIcon icon;
    if (name.empty())
        return icon;
    const QDir group(QStringLiteral(":/icons/") + toQt(name));
    for (const QString& file : group.entryList(QDir::Files, QDir::Name)) {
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

} // namespace flowkit
